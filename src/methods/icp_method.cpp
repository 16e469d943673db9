// ICP-05 side friction: in sand the radial effective stress from the cone
// resistance, the stress level and the distance to the tip, plus a dilation
// term from the soil's shear stiffness, times the interface friction, with
// its own reduction in tension; in clay and silt the shared clay rule.
#include "methods/icp_method.h"

#include <algorithm>
#include <cmath>

#include "methods/cone_common.h"
#include "methods/cone_resistance.h"

namespace quarn {

namespace {

// src = 0.029 q (s'v / pa)^0.13 max(8, h/R*)^-0.38.
constexpr double kRadialFactor = 0.029f;
constexpr double kRadialStressExponent = 0.13f;
constexpr double kMinimumDepthRatio = 8;
constexpr double kDepthExponent = 0.38f;
// G = q / (0.0203 + 0.00125 eta - 1.216e-6 eta^2), eta = q / sqrt(pa s'v,bot).
constexpr double kStiffnessConstant = 0.0203f;
constexpr double kStiffnessLinear = 0.00125f;
constexpr double kStiffnessQuadratic = 1.216e-6f;
// The radial displacement of the dilation term, 0.02 mm.
constexpr double kEnglishRadialShift = 0.0007874016f;  // in
constexpr double kSiRadialShift = 0.02f;               // mm
// Tension: 0.8 on the radial stress, and 0.9 on the whole for an open end.
constexpr double kTensionRadialFactor = 0.8f;
constexpr double kOpenEndTensionFactor = 0.9f;
constexpr double kOpenEndThreshold = 1e-5f;  // on the tip inside diameter

double ShearStiffness(double q, double pa, double bottomStress) {
    // No cone resistance or no stress: no stiffness (the limit of the formula).
    if (q <= 0.0 || bottomStress <= 0.0) return 0.0;
    const double eta = q / std::sqrt(pa * bottomStress);
    return q / (kStiffnessConstant + kStiffnessLinear * eta - kStiffnessQuadratic * eta * eta);
}

ConeFriction IcpSand(AnalysisState& state, const ConeSublayer& sublayer) {
    const int i = sublayer.index;
    const double pa = sublayer.referencePressure;
    const double q = SandConeResistance(state, i, pa);
    const double depthRatio =
        std::max(kMinimumDepthRatio, SandTipDistance(sublayer.tipDistance) / sublayer.equivalentRadius);
    const double depthTerm = std::pow(depthRatio, -kDepthExponent);
    const TopBottom stress = state.profile.verticalStress(i);

    const double shift = state.units.english() ? kEnglishRadialShift : kSiRadialShift;
    const double dilation = 2 * ShearStiffness(q, pa, stress.bottom) * shift / (state.pile.outsideDiameter / 2);
    const double tangent = SandInterfaceTangent(state.profile.frictionAngle(i));
    const bool tension = state.options.loading == 1;
    const bool open = state.pile.tipInsideDiameter > kOpenEndThreshold;

    auto value = [&](double s) {
        const double radial = kRadialFactor * q * std::pow(s / pa, kRadialStressExponent) * depthTerm;
        if (!tension) return (radial + dilation) * tangent;
        const double bracket = kTensionRadialFactor * radial + dilation;
        return open ? kOpenEndTensionFactor * bracket * tangent : bracket * tangent;
    };
    return OnBothWalls({value(stress.top), value(stress.bottom)});
}

}  // namespace

void IcpSideFriction(AnalysisState& state) { RunConeMethod(state, {MethodCode::Icp, IcpSand, ConeClayRule}); }

}  // namespace quarn
