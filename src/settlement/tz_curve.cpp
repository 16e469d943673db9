// The t-z curve of one curve station and its look-ups by depth.
#include "settlement/tz_curve.h"

#include <array>
#include <cmath>

#include "settlement/linear_lookup.h"
#include "settlement/solver_units.h"

namespace quarn {

namespace {

using Points = std::array<double, kTzCurvePoints>;

// Layer k is rows 2k - 1 (its top) and 2k (its bottom).  Inside a layer the
// value is linear in depth; a depth on a layer's top row takes that row's
// value, so at a boundary the lower layer's top value wins.  A station depth
// is a computed one (in English inches divided by 12): within the depth
// tolerance of a row it counts as on the row.
double LayerValueAtDepth(const AnalysisState& state, const SoilTable::Column& column, double depth) {
    const SoilTable& soil = state.soil;
    const int n = soil.rowCount;
    if (n < 1) return 0.0;
    const double x = InputLength(state, depth);
    if (x <= 0.0) return column(1);
    if (x >= soil.depth(n) - kDepthTolerance) return column(n);
    for (int k = 1; k <= n / 2; ++k) {
        const int top = 2 * k - 1;
        const int bottom = 2 * k;
        if (std::abs(x - soil.depth(top)) <= kDepthTolerance) return column(top);
        if (soil.depth(bottom) - x > kDepthTolerance) {
            return LinearBetween(x, soil.depth(top), column(top), soil.depth(bottom), column(bottom));
        }
    }
    return 0.0;
}

void SetCurve(AnalysisState& state, int station, const Points& movement, const Points& transfer) {
    TzStations& s = state.locals.settlement.stations;
    for (int p = 1; p <= kTzCurvePoints; ++p) {
        s.movement(station, p) = movement[p - 1];
        s.transfer(station, p) = transfer[p - 1];
    }
}

// Movement ratios z / a of the default shapes, a being the movement at peak.
constexpr Points kDefaultMovementRatio = {0, 0.16f, 0.31f, 0.57f, 0.80f, 1, 2, 3, 5, 20};
constexpr double kDefaultPeakPerDiameter = 0.01f;
constexpr double kDefaultResidualRatio = 0.9f;

// The movements of the default shapes, from the peak movement or else from
// the outside diameter.
Points DefaultMovements(const AnalysisState& state, double peakMovement) {
    const double a = peakMovement > 0.0 ? peakMovement : kDefaultPeakPerDiameter * state.pile.outsideDiameter;
    Points z{};
    for (int p = 0; p < kTzCurvePoints; ++p) z[p] = kDefaultMovementRatio[p] * a;
    return z;
}

// The USACE shapes' movements are fixed in inches.
constexpr Points kUsaceMovementInches = {0, 0.01f, 0.02f, 0.04f, 0.06f, 0.08f, 0.12f, 0.16f, 0.5f, 10.0f};

Points UsaceMovements(const AnalysisState& state) {
    Points z{};
    for (int p = 0; p < kTzCurvePoints; ++p) z[p] = MovementFromInches(state, kUsaceMovementInches[p]);
    return z;
}

Points Scaled(const Points& ratio, double f) {
    Points t{};
    for (int p = 0; p < kTzCurvePoints; ++p) t[p] = ratio[p] * f;
    return t;
}

constexpr Points kUsaceClayTransferRatio = {0, 0.18f, 0.38f, 0.79f, 0.97f, 1, 0.97f, 0.93f, 0.93f, 0.93f};
constexpr double kPsfPerKpa = 20.89f;
constexpr double kNoFriction = 1e-9f;

// The USACE sand hyperbola t = z / (z / c + 1 / k), in psf with z in inches.
Points UsaceSandTransfers(const AnalysisState& state, double f, double frictionAngle) {
    const bool english = state.units.english();
    const double c = english ? f * 144 : f * kPsfPerKpa;
    Points t{};
    if (c <= kNoFriction) return t;
    const double k = UsaceSandStiffness(frictionAngle);
    for (int p = 1; p < kTzCurvePoints; ++p) {
        const double z = kUsaceMovementInches[p];
        const double psf = z / (z / c + 1.0 / k);
        t[p] = english ? psf / 144 : psf / kPsfPerKpa;
    }
    return t;
}

}  // namespace

double SideFrictionAtDepth(const AnalysisState& state, double depth) {
    const double x = InputLength(state, depth);
    const double c = std::cos(state.pile.batter);
    const double f = ClampedLookup(
        state.nodes.nodeCount, x, [&](int j) { return state.nodes.nodeDepth(j) * c; },
        [&](int j) { return state.side.limitedUnitSide(j); });
    return state.units.english() ? f * 1000 / 12 / 12 : f;
}

double PeakMovementAtDepth(const AnalysisState& state, double depth) {
    return LayerValueAtDepth(state, state.soil.peakMovement, depth);
}

double ResidualRatioAtDepth(const AnalysisState& state, double depth) {
    return LayerValueAtDepth(state, state.soil.residualRatio, depth);
}

double FrictionAngleAtDepth(const AnalysisState& state, double depth) {
    return LayerValueAtDepth(state, state.soil.frictionAngle, depth);
}

int SoilTypeAtDepth(const AnalysisState& state, double depth) {
    const SoilTable& soil = state.soil;
    const int n = soil.rowCount;
    if (n < 1) return 0;
    const double x = InputLength(state, depth);
    if (x <= 0.0) return static_cast<int>(soil.soilType(1));
    if (x >= soil.depth(n)) return static_cast<int>(soil.soilType(n));
    // A station depth is a computed one: within the depth tolerance of a
    // layer's bottom row it still belongs to that layer.
    for (int k = 1; k <= n / 2; ++k) {
        if (soil.depth(2 * k) + kDepthTolerance >= x) return static_cast<int>(soil.soilType(2 * k));
    }
    return 0;
}

void BuildClayTzCurve(AnalysisState& state, int station, double peakMovement, double residualRatio) {
    const double f = state.locals.settlement.stations.maxFriction(station);
    if (UsesUsaceShapes(state)) {
        SetCurve(state, station, UsaceMovements(state), Scaled(kUsaceClayTransferRatio, f));
        return;
    }
    const double r = residualRatio > 0.0 ? residualRatio : kDefaultResidualRatio;
    const Points ratio = {0, 0.30f, 0.50f, 0.75f, 0.90f, 1, r, r, r, r};
    SetCurve(state, station, DefaultMovements(state, peakMovement), Scaled(ratio, f));
}

void BuildSandTzCurve(AnalysisState& state, int station, double peakMovement) {
    const TzStations& s = state.locals.settlement.stations;
    const double f = s.maxFriction(station);
    if (UsesUsaceShapes(state)) {
        SetCurve(state, station, UsaceMovements(state), UsaceSandTransfers(state, f, s.frictionAngle(station)));
        return;
    }
    static constexpr Points kRatio = {0, 0.30f, 0.50f, 0.75f, 0.90f, 1, 1, 1, 1, 1};  // no softening
    SetCurve(state, station, DefaultMovements(state, peakMovement), Scaled(kRatio, f));
}

void ApplyTzMultipliers(AnalysisState& state, int station, double depth) {
    const TzMultipliers& m = state.tzMultipliers;
    if (m.flag <= 0) return;
    const double x = InputLength(state, depth);
    auto rowDepth = [&](int j) { return m.depth(j); };
    const double transferFactor = ClampedLookup(m.count, x, rowDepth, [&](int j) { return m.transferFactor(j); });
    const double movementFactor = ClampedLookup(m.count, x, rowDepth, [&](int j) { return m.movementFactor(j); });
    TzStations& s = state.locals.settlement.stations;
    for (int p = 1; p <= kTzCurvePoints; ++p) {
        s.transfer(station, p) *= transferFactor;
        s.movement(station, p) *= movementFactor;
    }
}

double UsaceSandStiffness(double phi) {
    constexpr double kSlope = 1333.3f;  // per degree
    if (phi <= 28) return 6000;
    if (phi <= 31) return 6000 + kSlope * (phi - 28);
    if (phi <= 32) return 10000;
    if (phi <= 34) return 10000 + kSlope * (phi - 32);
    if (phi <= 35) return 14000;
    if (phi <= 38) return 14000 + kSlope * (phi - 35);
    return 18000;
}

void BuildStationCurve(AnalysisState& state, int station, double depth) {
    constexpr int kClay = 2;
    const double peak = PeakMovementAtDepth(state, depth);
    const double residual = ResidualRatioAtDepth(state, depth);
    if (state.locals.settlement.stations.soilType(station) == kClay) {
        BuildClayTzCurve(state, station, peak, residual);
    } else {
        BuildSandTzCurve(state, station, peak);
    }
    ApplyTzMultipliers(state, station, depth);
}

double TransferOnCurve(const AnalysisState& state, int station, double movement) {
    const TzStations& s = state.locals.settlement.stations;
    return CurveLookup(
        s.pointCount(station), movement, [&](int p) { return s.movement(station, p); },
        [&](int p) { return s.transfer(station, p); });
}

}  // namespace quarn
