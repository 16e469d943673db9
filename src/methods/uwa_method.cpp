// UWA-05 side friction: in sand a radial stress from the cone resistance, the
// effective area ratio of the pile end and the distance to the tip, plus a
// dilation term from the soil's shear stiffness, times the interface
// friction, reduced in tension; in clay and silt the shared clay rule.
#include "methods/uwa_method.h"

#include <algorithm>
#include <cmath>

#include "methods/cone_common.h"
#include "methods/cone_resistance.h"

namespace quarn {

namespace {

// Incremental filling ratio IFR = min(1, (Di / 1.5 m)^0.2).
constexpr double kInchesToMetres = 0.0254f;
constexpr double kMillimetresToMetres = 0.001f;
constexpr double kFillingDiameter = 1.5f;  // m
constexpr double kFillingExponent = 0.2f;
// src = 0.03 q Ar^0.3 / sqrt(max(2, h/D)).
constexpr double kRadialFactor = 0.03f;
constexpr double kAreaRatioExponent = 0.3f;
constexpr double kMinimumDepthRatio = 2;
// G = 185 q qc1N^-0.75, qc1N = (q / pa) / sqrt(max(s'v / pa, 1e-7)).
constexpr int kStiffnessFactor = 185;
constexpr double kStiffnessExponent = 0.75f;
constexpr double kMinimumStressRatio = 1e-7f;
// The dilation displacement, 0.08 mm.
constexpr double kEnglishDilationShift = 0.0031496063f;  // in
constexpr double kSiDilationShift = 0.08f;               // mm
constexpr double kTensionFactor = 0.75f;

ConeFriction UwaSand(AnalysisState& state, const ConeSublayer& sublayer) {
    const int i = sublayer.index;
    const double pa = sublayer.referencePressure;
    const double q = SandConeResistance(state, i, pa);
    const double d = state.pile.outsideDiameter;
    const double depthRatio = std::max(kMinimumDepthRatio, SandTipDistance(sublayer.tipDistance) / d);
    const double radial =
        kRadialFactor * q * std::pow(UwaEffectiveAreaRatio(state), kAreaRatioExponent) / std::sqrt(depthRatio);
    const double shift = state.units.english() ? kEnglishDilationShift : kSiDilationShift;
    const double tangent = SandInterfaceTangent(state.profile.frictionAngle(i));
    const bool tension = state.options.loading == 1;

    auto value = [&](double s) {
        const double normalized = (q / pa) / std::sqrt(std::max(s / pa, kMinimumStressRatio));
        // Without a cone resistance there is no stiffness, rather than 0 / 0.
        const double stiffness = q > 0.0 ? kStiffnessFactor * q * std::pow(normalized, -kStiffnessExponent) : 0.0;
        const double dilation = stiffness * shift / d;
        const double tau = (radial + dilation) * tangent;
        return tension ? tau * kTensionFactor : tau;
    };
    const TopBottom stress = state.profile.verticalStress(i);
    return OnBothWalls({value(stress.top), value(stress.bottom)});
}

}  // namespace

double UwaEffectiveAreaRatio(const AnalysisState& state) {
    const PileGeometry& pile = state.pile;
    const double toMetres = state.units.english() ? kInchesToMetres : kMillimetresToMetres;
    const double filling = std::min(1.0, std::pow(pile.tipInsideDiameter * toMetres / kFillingDiameter, kFillingExponent));
    const double diameterRatio = pile.tipInsideDiameter / pile.outsideDiameter;
    return 1 - filling * diameterRatio * diameterRatio;
}

void UwaSideFriction(AnalysisState& state) { RunConeMethod(state, {MethodCode::Uwa, UwaSand, ConeClayRule}); }

}  // namespace quarn
