// NGI-05 side friction: in sand from the relative density that the cone
// resistance and the effective stress give, with factors for the pile end,
// the direction of loading and the pile material; in clay and silt from the
// strength ratio su / s'v and the plasticity index.  Runs first of the cone
// methods and leaves the floor on the clay stresses in the profile for those
// after it.
#include "methods/ngi_method.h"

#include <algorithm>
#include <cmath>

#include "methods/cone_common.h"
#include "methods/cone_resistance.h"

namespace quarn {

namespace {

// Sand: Dr = max(Dr_min, 0.4 ln(q / x)) with x = 22 sqrt(pa s'v),
// F_Dr = 2.1 (Dr - 0.1)^1.7, tau = pa F_Dr (s'v / pa)^0.25 r F_tip F_load F_mat.
constexpr int kStressScale = 22;
constexpr double kDensityLogFactor = 0.4f;
constexpr double kEnglishMinimumDensity = 0.200001f;
constexpr double kSiMinimumDensity = 0.20001f;
constexpr double kDensityFactorScale = 2.1f;
constexpr double kDensityOffset = 0.1f;
constexpr double kDensityExponent = 1.7f;
constexpr double kStressExponent = 0.25f;
// SI: a cone resistance below x is raised to just above it.
constexpr double kSiConeRaise = 1.01f;
constexpr double kOpenEndThreshold = 1e-5f;  // on the tip inside diameter
constexpr double kClosedEndFactor = 1.6f;
constexpr double kCompressionFactor = 1.3f;
constexpr double kTimberOrConcreteFactor = 1.2f;
constexpr int kTimberPile = 2;
constexpr int kPrecastConcretePile = 3;

// Clay: psi = su / s'v,bot with its ranges below 0.25, above 1 and between.
constexpr double kMinimumStrengthRatio = 1e-10f;
constexpr double kOpenEndBase = 0.8f;
constexpr double kOpenEndSlope = 0.2f;
constexpr double kLowerRatio = 0.25f;
constexpr double kMiddleRange = 0.75f;  // 1 - 0.25
constexpr double kLowFrictionFactor = 0.08f;
constexpr double kLowPlasticIndex = 10.000001f;
constexpr double kMiddlePlasticIndex = 12.000001f;
constexpr double kPlasticExponent = 0.3f;
constexpr double kAlphaScale = 0.5f;
constexpr double kAlphaExponent = 0.3f;
constexpr double kLowerBoundFactor = 0.06f;
constexpr double kLowerBoundExponent = 0.33f;
constexpr double kMiddleAlphaScale = 0.32f;

struct SandFactors {
    double depthRatio;  // r: top of the sublayer / embedded length
    double tip;
    double load;
    double material;
};

SandFactors SandFactorsOf(const AnalysisState& state, int i) {
    const PileGeometry& pile = state.pile;
    const int type = pile.pileType;
    return {state.profile.top(i) / pile.length,
            pile.tipInsideDiameter <= kOpenEndThreshold ? kClosedEndFactor : 1.0,
            state.options.loading == 1 ? 1.0 : kCompressionFactor,
            type == kTimberPile || type == kPrecastConcretePile ? kTimberOrConcreteFactor : 1.0};
}

// The unit friction at one end of a sand sublayer; in SI it may raise q for
// the rest of the sublayer.
double SandValue(const AnalysisState& state, double stress, double& q, double pa, const SandFactors& f) {
    if (stress <= 0.0) return 0.0;
    const double x = kStressScale * std::sqrt(pa * stress);
    const bool si = !state.units.english();
    if (si && x > q) q = kSiConeRaise * x;
    const double minimumDensity = si ? kSiMinimumDensity : kEnglishMinimumDensity;
    const double density = q > 0.0 ? std::max(minimumDensity, kDensityLogFactor * std::log(q / x)) : minimumDensity;
    const double densityFactor = kDensityFactorScale * std::pow(density - kDensityOffset, kDensityExponent);
    return pa * densityFactor * std::pow(stress / pa, kStressExponent) * f.depthRatio * f.tip * f.load * f.material;
}

ConeFriction NgiSand(AnalysisState& state, const ConeSublayer& sublayer) {
    const int i = sublayer.index;
    const double pa = sublayer.referencePressure;
    double q = SandConeResistance(state, i, pa);
    const SandFactors factors = SandFactorsOf(state, i);
    // Read only: the methods after this one take the sand's stresses as the
    // profile gives them, zero at the ground surface in both unit systems.
    const TopBottom& stress = state.profile.verticalStress(i);
    TopBottom tau;
    tau.bottom = SandValue(state, stress.bottom, q, pa, factors);
    tau.top = SandValue(state, stress.top, q, pa, factors);
    return OnBothWalls(tau);
}

ConeFriction NgiClay(AnalysisState& state, const ConeSublayer& sublayer) {
    const int i = sublayer.index;
    const SegmentProfile& p = state.profile;
    const double bottomStress = FloorClayBottomStress(state, i);
    const double su = p.shearStrength(i);
    const double psi = std::max(su / bottomStress, kMinimumStrengthRatio);
    const double open = state.pile.tipInsideDiameter >= kOpenEndThreshold ? kOpenEndBase + kOpenEndSlope * std::sqrt(psi)
                                                                           : 1.0;
    const double plasticIndex = p.plasticIndex(i);

    // A soft clay: friction from the stress and the plasticity alone, on the
    // inside wall as on the outside.
    if (psi < kLowerRatio) {
        const double piPrime = plasticIndex > 10 ? plasticIndex : kLowPlasticIndex;
        const double tau = kLowFrictionFactor * bottomStress * std::pow(piPrime - 10, kPlasticExponent);
        return OnBothWalls({tau, tau});
    }
    // The inside wall sees the remolded strength.
    const double sr = p.remoldedStrength(i);
    if (psi > 1) {
        const double alpha = kAlphaScale * std::pow(psi, -kAlphaExponent);
        const double tau = su * open * alpha;
        const double wall = open * alpha * sr;
        return {{tau, tau}, {wall, wall}};
    }
    const double piSecond = plasticIndex > 12 ? plasticIndex : kMiddlePlasticIndex;
    const double lowerBound = kLowerBoundFactor * bottomStress * std::pow(piSecond - 12, kLowerBoundExponent);
    const double a1 = kMiddleAlphaScale * std::pow(piSecond - 10, kPlasticExponent);
    const double alpha = a1 + (psi - kLowerRatio) * (kAlphaScale * std::pow(psi, -kAlphaExponent) - a1) / kMiddleRange;
    const double tau = std::max(lowerBound, su * open * alpha);
    const double wall = std::max(lowerBound, open * alpha * sr);
    return {{tau, tau}, {wall, wall}};
}

}  // namespace

void NgiSideFriction(AnalysisState& state) { RunConeMethod(state, {MethodCode::Ngi, NgiSand, NgiClay}); }

}  // namespace quarn
