// The layer stations and the analysis stations of the load-settlement solver.
#include "settlement/curve_stations.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "settlement/solver_units.h"
#include "settlement/tz_curve.h"
#include "textio/layout.h"
#include "textio/output_errors.h"

namespace quarn {

namespace {

// Soil rows closer together than this are a layer boundary and get no stations; the depths are
// compared in the input's unit.
constexpr double kMinLayerThickness = 0.11f;  // feet or metres alike
// The second English station lies 0.3 in below mid-depth, the third 0.5 in
// above the layer's bottom; the third SI station 0.1 m above it.
constexpr double kMidStationOffsetInches = 1.1f;
constexpr double kBottomStationOffsetInches = 0.5f;
constexpr double kBottomStationOffsetMetres = 0.1f;
// A stick-up no longer than this counts as none, so the ground-surface analysis station keeps its
// side friction.
constexpr double kNoStickUp = 1e-6f;

// Shape codes stored in a station's soilType; BuildStationCurve builds a clay curve for 2 and a
// sand curve otherwise.
constexpr int kSandShape = 1;
constexpr int kClayShape = 2;

// The vertical height of the stick-up, in the input's unit.
double StickUpHeight(const AnalysisState& state) { return state.pile.stickUp * std::cos(state.pile.batter); }

// Takes top and bottom in the input's unit and returns three depths below the ground in the
// solver's unit. For example, an English layer from 10 ft to 20 ft gives 120, (120 + 1.1 + 240 -
// 0.5) / 2 = 180.3 and 239.5 in.
std::array<double, 3> LayerStationDepths(const AnalysisState& state, double top, double bottom) {
    if (state.units.english()) {
        return {12 * top, (12 * top + kMidStationOffsetInches + 12 * bottom - kBottomStationOffsetInches) / 2,
                12 * bottom - kBottomStationOffsetInches};
    }
    return {top, (top + bottom) / 2, bottom - kBottomStationOffsetMetres};
}

}  // namespace

// Reads row r + 1, so r must stay below the row count, as the caller's loop keeps it.
bool IsStationLayer(const SoilTable& soil, int r) {
    return soil.depth(r + 1) - soil.depth(r) >= kMinLayerThickness;
}

// Stations are numbered from 1, three per station layer, top to bottom. The count becomes zero
// when no pair of rows is thick enough.
void PlaceLayerStations(AnalysisState& state) {
    const SoilTable& soil = state.soil;
    TzStations& s = state.locals.settlement.stations;
    // The vertical stick-up is in the solver's unit, so depth is measured from the head while
    // groundDepth is measured from the ground.
    const double e = SolverLength(state, StickUpHeight(state));
    int k = 0;
    for (int r = 1; r < soil.rowCount; ++r) {
        if (!IsStationLayer(soil, r)) continue;
        // Silt and mixed layers take the clay shape.
        const int shape = soil.soilType(r) == kSand && soil.soilType(r + 1) == kSand ? kSandShape : kClayShape;
        const std::array<double, 3> depths = LayerStationDepths(state, soil.depth(r), soil.depth(r + 1));
        // The top angle, the mean and the bottom angle, paired in order with the three depths.
        const std::array<double, 3> angles = {
            soil.frictionAngle(r), (soil.frictionAngle(r) + soil.frictionAngle(r + 1)) / 2, soil.frictionAngle(r + 1)};
        for (int i = 0; i < 3; ++i) {
            ++k;
            s.groundDepth(k) = depths[i];
            s.depth(k) = depths[i] + e;
            s.curveNumber(k) = k;
            s.pointCount(k) = kTzCurvePoints;
            s.soilType(k) = shape;
            s.frictionAngle(k) = angles[i];
        }
    }
    s.stationCount = k;
}

// Friction and curves are looked up at the depth below the ground. The run converts the diameters
// before this call, so default movements scale from a diameter in the solver's unit.
void BuildLayerStationCurves(AnalysisState& state) {
    TzStations& s = state.locals.settlement.stations;
    for (int k = 1; k <= s.stationCount; ++k) {
        const double x = s.groundDepth(k);
        s.maxFriction(k) = SideFrictionAtDepth(state, x);
        BuildStationCurve(state, k, x);
    }
}

// The plot file first gets the station count, then each curve numbered by its station index, with
// its depth shown back in the input's unit.
void PrintLayerStationTable(AnalysisState& state) {
    const TzStations& s = state.locals.settlement.stations;
    PrintTzTableHeading(state);
    WriteFreeForm(state.out.plot, {s.stationCount});
    for (int k = 1; k <= s.stationCount; ++k) {
        PrintTzCurve(state, k, k, InputLength(state, s.groundDepth(k)));
    }
}

// Stations are spaced evenly along the pile and projected vertically by the batter. For example, n
// = 5 with a 40 ft vertical pile gives ground depths of 0, 10, 20, 30 and 40 ft, which are 0 to
// 480 in for an English run.
void BuildAnalysisStations(AnalysisState& state) {
    const PileGeometry& pile = state.pile;
    TzStations& s = state.locals.settlement.stations;
    const int n = state.locals.settlement.loadSettlement.segmentCount;
    const double c = std::cos(pile.batter);
    const double e = StickUpHeight(state);
    for (int k = 1; k <= n; ++k) {
        // A single station (an embedded length below one increment) lies at the ground surface.
        const double x = n > 1 ? (k - 1) * c * pile.length / (n - 1) : 0.0;
        const double depth = SolverLength(state, x);
        s.groundDepth(k) = depth;
        // Depth from the head adds the vertical stick-up, which LoadTransferAt compares against.
        s.depth(k) = SolverLength(state, x + e);
        s.curveNumber(k) = k;
        s.pointCount(k) = kTzCurvePoints;
        // The ground-surface station of a pile with a stick-up transfers no load.
        s.maxFriction(k) = k == 1 && pile.stickUp > kNoStickUp ? 0.0 : SideFrictionAtDepth(state, depth);
        // Here the soil type comes from the soil row at the depth, not from the layer-pair rule of
        // the layer stations.
        s.soilType(k) = SoilTypeAtDepth(state, depth);
        s.frictionAngle(k) = FrictionAngleAtDepth(state, depth);
        // Silt takes the sand shape here.
        BuildStationCurve(state, k, depth);
    }
    // The tip station is left out of the count, so LoadTransferAt never reads it. A single station
    // leaves zero stations, and the transfer is then always zero.
    s.stationCount = n > 1 ? n - 1 : 0;
}

void PrintTzTableHeading(AnalysisState& state) {
    const UnitSettings& u = state.units;
    Write(state.out.report, R"(8X, "T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD ", "TRANSFER   PILE MOVEMENT")");
    Write(state.out.report, R"(11X, "NO.", 6X, "POINTS", 8X, A3, 14X, A3, 13X, A3, /)", u.lengthLabel,
          u.english() ? std::string("PSI") : u.stressLabel, MovementLabel(u));
}

void WriteTzCurveLine(TextOut& out, int number, double shownDepth) {
    static const Layout kCurveLine(R"(8X, I5, I11, E16.4)");
    Write(out, kCurveLine, number, kTzCurvePoints, shownDepth);
}

// station chooses which curve data is printed and number is only its printed label, so the table
// can number curves differently from their storage.
void PrintTzCurve(AnalysisState& state, int station, int number, double shownDepth) {
    static const Layout kPointLine(R"(40X, E17.4, E16.4)");
    const TzStations& s = state.locals.settlement.stations;
    try {
        WriteTzCurveLine(state.out.report, number, shownDepth);
        WriteTzCurveLine(state.out.plot, number, shownDepth);
        for (int p = 1; p <= kTzCurvePoints; ++p) {
            Write(state.out.report, kPointLine, s.transfer(station, p), s.movement(station, p));
            Write(state.out.plot, kPointLine, s.transfer(station, p), s.movement(station, p));
        }
    } catch (const ComputationError& e) {
        char depth[32];
        std::snprintf(depth, sizeof depth, "%.2f", shownDepth);
        throw e.Within("t-z curve " + std::to_string(number) + ", depth " + depth);
    }
}

}  // namespace quarn
