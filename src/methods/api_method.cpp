// API RP-2A side friction.
#include "methods/api_method.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "methods/accumulation.h"
#include "methods/clamped_lookup.h"
#include "profile/sublayer_walk.h"

namespace quarn {

namespace {

constexpr double kStressFloor = 1e-10f;
constexpr double kAlphaScale = 0.5f;
constexpr double kAlphaExponentAbove = 0.25f;
constexpr double kAlphaCap = 1.0f;
constexpr double kDeltaBelowPhi = 5.0f;        // soil-pile friction angle = phi - 5 degrees
constexpr double kDegreesPerRadian = 57.2958f;
constexpr double kKsfToKpa = 47.8f;
constexpr double kEstimateRequest = 9999.0f;   // maximum unit friction that asks for the estimate
constexpr double kEnglishClayTolerance = 0.0;  // clay or silt: type - 1 above this
constexpr double kSiClayTolerance = 1e-6f;

// Limiting unit skin friction (ksf) by soil-pile friction angle.
constexpr std::array<double, 5> kLimitAngle{15.0f, 20.0f, 25.0f, 30.0f, 35.0f};
constexpr std::array<double, 5> kLimitValue{1.0f, 1.4f, 1.7f, 2.0f, 2.4f};

// The estimated friction limit over one band of friction angles: base + rise
// x (phi - lowAngle) / 5 for lowAngle < phi <= lowAngle + 5.
struct EstimateBand {
    double lowAngle;
    double base;
    double rise;
};
struct LimitEstimate {
    double atOrBelow20;
    std::array<EstimateBand, 4> bands;
    double above40;
};
constexpr double kBandWidth = 5.0f;
constexpr LimitEstimate kEnglishEstimate{
    1.0f, {{{20.0f, 1.0f, 0.4f}, {25.0f, 1.4f, 0.3f}, {30.0f, 1.7f, 0.3f}, {35.0f, 2.0f, 0.4f}}}, 2.4f};
constexpr LimitEstimate kSiEstimate{
    47.8f, {{{20.0f, 47.8f, 19.2f}, {25.0f, 67.0f, 16.1f}, {30.0f, 83.1f, 12.4f}, {35.0f, 95.5f, 19.3f}}},
    114.8f};

double EstimatedFrictionLimit(const LimitEstimate& table, double phi) {
    if (phi <= table.bands.front().lowAngle) return table.atOrBelow20;
    for (const EstimateBand& b : table.bands) {
        if (phi <= b.lowAngle + kBandWidth) return b.base + b.rise * (phi - b.lowAngle) / kBandWidth;
    }
    return table.above40;
}

bool TakesClayRule(const UnitSettings& units, double soilType) {
    return soilType - 1.0 > (units.english() ? kEnglishClayTolerance : kSiClayTolerance);
}

// Both ends take alpha x su: the bottom stress serves the whole sublayer.
TopBottom ClayPair(SegmentProfile& p, int i) {
    const double f = ApiClayAlpha(p, i) * p.shearStrength(i);
    return {f, f};
}

TopBottom SandPair(const AnalysisState& state, int i) {
    const SegmentProfile& p = state.profile;
    const double delta = p.frictionAngle(i) - kDeltaBelowPhi;
    const double t = std::tan(delta / kDegreesPerRadian) * p.earthPressure(i);
    const double limit = ApiLimitSkinFrictionInRunUnits(state.units, delta);
    return {std::min(t * p.verticalStress(i).top, limit), std::min(t * p.verticalStress(i).bottom, limit)};
}

// L(j) from the sublayer below node j (the last sublayer below the profile).
double NodeFrictionLimit(AnalysisState& state, int j) {
    SegmentProfile& p = state.profile;
    const int s = SublayerBelowNode(p, j);
    if (p.maxUnitFriction(s) == kEstimateRequest && p.soilType(s) == kSand) {
        p.maxUnitFriction(s) =
            EstimatedFrictionLimit(state.units.english() ? kEnglishEstimate : kSiEstimate, p.frictionAngle(s));
    }
    return p.maxUnitFriction(s);
}

}  // namespace

double ApiLimitSkinFriction(double delta) { return ClampedLookUp(kLimitAngle, kLimitValue, delta); }

double ApiLimitSkinFrictionInRunUnits(const UnitSettings& units, double delta) {
    const double limit = ApiLimitSkinFriction(delta);
    return units.english() ? limit : kKsfToKpa * limit;
}

double ApiClayAlpha(SegmentProfile& profile, int i) {
    double& bottomStress = profile.verticalStress(i).bottom;
    bottomStress = std::max(bottomStress, kStressFloor);
    const double psi = std::max(profile.shearStrength(i) / bottomStress, kStressFloor);
    const double alpha = psi <= 1.0 ? kAlphaScale / std::sqrt(psi) : kAlphaScale / std::pow(psi, kAlphaExponentAbove);
    return std::min(alpha, kAlphaCap);
}

void ApiSideFriction(AnalysisState& state) {
    SegmentProfile& p = state.profile;
    for (int i = 1; i <= p.segmentCount; ++i) {
        state.side.workingPair(i) = TakesClayRule(state.units, p.soilType(i)) ? ClayPair(p, i) : SandPair(state, i);
    }
    const int n = NodeCountOf(state.pile);
    for (int j = 1; j <= n; ++j) state.locals.api.nodeLimitFriction(j) = NodeFrictionLimit(state, j);
    AccumulateSideResistance(state, kApiAccumulation);
}

}  // namespace quarn
