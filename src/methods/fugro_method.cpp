// Fugro-04 side friction: in sand directly from the cone resistance, the
// stress level and the distance to the tip, with separate compression and
// tension formulas; in clay and silt the shared clay rule.
#include "methods/fugro_method.h"

#include <algorithm>
#include <cmath>

#include "methods/cone_common.h"
#include "methods/cone_resistance.h"

namespace quarn {

namespace {

// Compression: tau = 0.08 q (s'v / pa)^0.05 (h/R*)^-0.90, times 0.25 h/R*
// within four radii of the tip.
constexpr double kCompressionFactor = 0.08f;
constexpr double kCompressionStressExponent = 0.05f;
constexpr double kCompressionDepthExponent = 0.90f;
constexpr double kNearTipRatio = 4;
constexpr double kNearTipSlope = 0.25f;
// Tension: tau = 0.045 q (s'v / pa)^0.15 max(h/R*, 4)^-0.85.
constexpr double kTensionFactor = 0.045f;
constexpr double kTensionStressExponent = 0.15f;
constexpr double kTensionDepthExponent = 0.85f;

ConeFriction FugroSand(AnalysisState& state, const ConeSublayer& sublayer) {
    const int i = sublayer.index;
    const double pa = sublayer.referencePressure;
    const double q = SandConeResistance(state, i, pa);
    const double depthRatio = SandTipDistance(sublayer.tipDistance) / sublayer.equivalentRadius;
    const bool tension = state.options.loading == 1;

    auto value = [&](double s) {
        if (tension) {
            return kTensionFactor * q * std::pow(s / pa, kTensionStressExponent) *
                   std::pow(std::max(depthRatio, kNearTipRatio), -kTensionDepthExponent);
        }
        const double tau = kCompressionFactor * q * std::pow(s / pa, kCompressionStressExponent) *
                           std::pow(depthRatio, -kCompressionDepthExponent);
        return depthRatio > kNearTipRatio ? tau : tau * kNearTipSlope * depthRatio;
    };
    const TopBottom stress = state.profile.verticalStress(i);
    return OnBothWalls({value(stress.top), value(stress.bottom)});
}

}  // namespace

void FugroSideFriction(AnalysisState& state) { RunConeMethod(state, {MethodCode::Fugro, FugroSand, ConeClayRule}); }

}  // namespace quarn
