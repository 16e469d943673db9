// USACE side friction.
#include "methods/usace_method.h"

#include <cmath>

#include "methods/accumulation.h"
#include "profile/sublayer_walk.h"

namespace quarn {

namespace {

constexpr double kDegreesPerRadian = 57.2958f;

// Default earth-pressure coefficients, taken whenever the API RP-2A method is
// selected or a sublayer gives none.
constexpr double kTensionEarthPressure = 0.6f;
constexpr double kCompressionEarthPressure = 1.25f;

// Interface friction as a share of the friction angle.
constexpr double kPipeShare = 0.75f;
constexpr double kTimberShare = 0.9f;
constexpr double kConcreteShare = 0.95f;
constexpr double kSteelShare = 0.75f;  // H-sections average it with the full angle
constexpr double kNoPileTypeReduction = 5.0f;

// A soil code this close to sand counts as sand in SI runs.
constexpr double kSandCodeToleranceSi = 1e-6f;

// Effective vertical stress at which the critical depth is reached.
constexpr double kCriticalStressEnglish = 3.5f;  // ksf
constexpr double kCriticalStressSi = 168.0f;     // kPa
// A critical depth below this has not been found yet.
constexpr double kCriticalDepthUnset = 1e-5f;

// Adhesion factor: 1 up to the lower strength, 0.5 above the upper one, and a
// straight line between.
constexpr double kAdhesionLowerEnglish = 0.5f;  // ksf
constexpr double kAdhesionUpperEnglish = 1.5f;
constexpr double kAdhesionLowerSi = 24.0f;      // kPa
constexpr double kAdhesionUpperSi = 72.0f;
constexpr double kAdhesionSpanSi = 48.0f;
constexpr double kAdhesionSlope = 0.5f;
constexpr double kAdhesionFloor = 0.5f;

bool IsSand(double soilType, bool english) {
    return english ? soilType - kSand <= 0.0 : soilType - kSand <= kSandCodeToleranceSi;
}

struct SandTerms {
    double earthPressure;  // K0 for every sublayer, or only where a sublayer gives none
    bool alwaysDefault;
    double sinBatter;
    double cosBatter;
    bool battered;
};

// Unit side friction of the sand part at the top and bottom of sublayer i.
TopBottom SandFriction(const AnalysisState& state, const SandTerms& terms, int i) {
    const SegmentProfile& p = state.profile;
    const double delta = UsaceInterfaceFrictionAngle(state.pile.pileType, p.frictionAngle(i));
    const double k = terms.alwaysDefault || p.earthPressure(i) == 0.0 ? terms.earthPressure : p.earthPressure(i);
    const double t = std::tan(delta / kDegreesPerRadian);
    const TopBottom stress = p.usaceStress(i);
    TopBottom f{k * stress.top * t, k * stress.bottom * t};
    if (terms.battered) {
        // The batter adds the stress's component along the pile.
        f.top = f.top * terms.cosBatter + stress.top * t * terms.sinBatter;
        f.bottom = f.bottom * terms.cosBatter + stress.bottom * t * terms.sinBatter;
    }
    return f;
}

}  // namespace

double UsaceInterfaceFrictionAngle(int pileType, double frictionAngle) {
    const double phi = frictionAngle;
    if (pileType <= 0) return phi - kNoPileTypeReduction;
    switch (pileType) {
        case 1: return kPipeShare * phi;
        case 2: return kTimberShare * phi;
        case 3: return kConcreteShare * phi;
        case 6: return (phi + kSteelShare * phi) / 2.0;
        default: return kSteelShare * phi;
    }
}

double UsaceAdhesionFactor(double shearStrength, bool english) {
    const double su = shearStrength;
    if (english) {
        if (su <= kAdhesionLowerEnglish) return 1.0;
        if (su <= kAdhesionUpperEnglish) return 1.0 - kAdhesionSlope * (su - kAdhesionLowerEnglish);
        return kAdhesionFloor;
    }
    if (su <= kAdhesionLowerSi) return 1.0;
    if (su <= kAdhesionUpperSi) return 1.0 - kAdhesionSlope * (su - kAdhesionLowerSi) / kAdhesionSpanSi;
    return kAdhesionFloor;
}

void UsaceSideFriction(AnalysisState& state) {
    const bool english = state.units.english();
    const bool criticalFromStress = state.options.usaceCriticalDepthOption == 1;
    if (criticalFromStress) state.options.usaceCriticalDepth = 0.0;
    const double criticalStress = english ? kCriticalStressEnglish : kCriticalStressSi;

    const double beta = state.pile.batter;
    const SandTerms terms{
        state.options.loading == 1 ? kTensionEarthPressure : kCompressionEarthPressure,
        state.methodFlags.selected(Code(MethodCode::Api)) == 1,
        std::sin(beta),
        std::cos(beta),
        beta > 0.0,
    };

    SegmentProfile& p = state.profile;
    for (int i = 1; i <= p.segmentCount; ++i) {
        const bool sand = IsSand(p.soilType(i), english);
        const bool silt = p.soilType(i) == kSilt;
        TopBottom sandPart{};
        if (sand || silt) {
            sandPart = SandFriction(state, terms, i);
            // The first sand or silt sublayer past the stress fixes the critical
            // depth; clay sublayers are not examined.
            if (criticalFromStress && p.verticalStress(i).bottom > criticalStress &&
                state.options.usaceCriticalDepth < kCriticalDepthUnset) {
                state.options.usaceCriticalDepth = p.bottom(i);
            }
        }
        if (sand) {
            state.side.workingPair(i) = sandPart;
            state.results.wallFrictionPair(i, Slot(ResultSlot::Usace)) = sandPart;
            continue;
        }
        const double alpha = UsaceAdhesionFactor(p.shearStrength(i), english);
        const double adhesion = alpha * p.shearStrength(i);
        state.side.workingPair(i) = silt ? TopBottom{adhesion + sandPart.top, adhesion + sandPart.bottom}
                                         : TopBottom{adhesion, adhesion};
        // Inside the pile the remolded clay acts, for clay and silt alike.
        const double wall = alpha * p.remoldedStrength(i);
        state.results.wallFrictionPair(i, Slot(ResultSlot::Usace)) = TopBottom{wall, wall};
    }

    const int n = NodeCountOf(state.pile);
    for (int j = 1; j <= n; ++j) {
        state.locals.usace.nodeLimitFriction(j) = p.maxUnitFriction(SublayerBelowNode(p, j));
    }
    AccumulateSideResistance(state, kUsaceAccumulation);
}

}  // namespace quarn
