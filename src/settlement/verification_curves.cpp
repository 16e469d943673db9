// t-z curves printed at the depths the user lists, for verification.
#include "settlement/verification_curves.h"

#include "input/input_files.h"
#include "settlement/curve_stations.h"
#include "settlement/solver_units.h"
#include "settlement/tz_curve.h"
#include "textio/layout.h"

namespace quarn {

namespace {

void PrintVerificationBanner(AnalysisState& state) {
    Write(state.out.report,
          R"(/, /, 16X, "*************************************************", /, )"
          R"(16X, "* COMPUTE INTERNALLY-GENERATED LOAD-TRANSFER    *", /, )"
          R"(16X, "* (t-z) CURVES FOR VERIFICATION                 *", /, )"
          R"(16X, "*************************************************", /, /)");
}

// Inside the soil profile: from the ground surface to the last soil row.
bool InsideSoil(const SoilTable& soil, double depth) {
    return soil.rowCount >= 1 && depth >= 0.0 && depth <= soil.depth(soil.rowCount);
}

// The friction angle of the top row of the first layer reaching down to the
// depth; a depth that only a layer too thin for stations holds takes the
// angle of the layer look-up.
double VerificationFrictionAngle(const AnalysisState& state, double depth, double solverDepth) {
    const SoilTable& soil = state.soil;
    for (int r = 1; r < soil.rowCount; ++r) {
        if (IsStationLayer(soil, r) && depth <= soil.depth(r + 1)) return soil.frictionAngle(r);
    }
    return FrictionAngleAtDepth(state, solverDepth);
}

}  // namespace

void PrintVerificationTzCurves(AnalysisState& state) {
    PrintVerificationBanner(state);
    SetUnitLabels(state.units);
    const VerificationDepths& v = state.verification;
    TzStations& s = state.locals.settlement.stations;
    Table<int, kMaxVerificationDepths>& valid = state.locals.settlement.verification.depthValid;
    s.stationCount = v.count;

    int validCount = 0;
    for (int i = 1; i <= v.count; ++i) {
        valid(i) = InsideSoil(state.soil, v.depth(i)) ? 1 : 0;
        validCount += valid(i);
    }
    for (int i = 1; i <= v.count; ++i) {
        if (valid(i) == 0) continue;
        const double x = SolverLength(state, v.depth(i));
        s.frictionAngle(i) = VerificationFrictionAngle(state, v.depth(i), x);
        s.groundDepth(i) = x;
        s.maxFriction(i) = SideFrictionAtDepth(state, x);
        s.curveNumber(i) = i;
        s.pointCount(i) = kTzCurvePoints;
        s.soilType(i) = SoilTypeAtDepth(state, x);
        // Silt takes the sand shape, as at the analysis stations.
        BuildStationCurve(state, i, x);
    }

    PrintTzTableHeading(state);
    WriteFreeForm(state.out.plot, {validCount});
    for (int i = 1; i <= v.count; ++i) {
        if (valid(i) == 1) {
            PrintTzCurve(state, i, i, v.depth(i));
        } else {
            WriteTzCurveLine(state.out.report, i, v.depth(i));
            Write(state.out.report, R"(15X, "CURVE NOT PRINTED SINCE DEPTH OUTSIDE SOIL RANGE")");
        }
    }
}

}  // namespace quarn
