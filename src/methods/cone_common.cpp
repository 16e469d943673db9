// The frame, the position rules and the shared clay rule of the cone-based
// methods.
#include "methods/cone_common.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "methods/accumulation.h"
#include "methods/clamped_lookup.h"
#include "textio/layout.h"

namespace quarn {

namespace {

constexpr double kEnglishReferencePressure = 2.0885546f;  // ksf
constexpr double kSiReferencePressure = 100;              // kPa
constexpr double kSoilTypeTolerance = 1e-6f;
constexpr double kMinimumSandTipDistance = 1e-5f;
constexpr double kDegreesPerRadian = 57.2958f;
constexpr int kSandInterfaceReduction = 5;  // degrees below phi

// Feet to inches, metres to millimetres: h in the units of the diameters.
constexpr int kInchesPerFoot = 12;
constexpr int kMillimetresPerMetre = 1000;

// Interface friction angle of clay against steel by plasticity index.
constexpr int kClayChartPoints = 17;
constexpr std::array<double, kClayChartPoints> kClayDeltaIndex{
    0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80};
constexpr std::array<double, kClayChartPoints> kClayDeltaValue{
    34, 32, 29, 27, 24.5f, 22.5f, 20, 18.5f, 17, 15.2f, 14.7f, 13, 12.3f, 11.5f, 10, 9.2f, 8.5f};

// Clay rule: Kc = (2 - 0.625 dIvy) x YSR^0.42 x max(8, h/R*)^-0.20, and
// tau = 0.8 x s'v x Kc x tan(delta_f).
constexpr double kMinimumClayDepthRatio = 8;
constexpr double kSensitivityWeight = 0.625f;
constexpr double kYieldRatioExponent = 0.42f;
constexpr double kClayDepthExponent = 0.20f;
constexpr double kClayStressFactor = 0.8f;
// The bottom stress of a clay sublayer is kept above zero: the strength
// ratio su / s'v of NGI divides by it.
constexpr double kMinimumClayStress = 1e-10f;

}  // namespace

double ConeReferencePressure(const UnitSettings& units) {
    return units.english() ? kEnglishReferencePressure : kSiReferencePressure;
}

bool TakesClayRule(const AnalysisState& state, int i) {
    const double excess = state.profile.soilType(i) - kSand;
    return state.units.english() ? excess > 0.0 : excess > kSoilTypeTolerance;
}

double TipDistance(const AnalysisState& state, int i) {
    const PileGeometry& pile = state.pile;
    const double position = (i - 1) * pile.lengthIncrement;
    const int perLengthUnit = state.units.english() ? kInchesPerFoot : kMillimetresPerMetre;
    return (pile.length - position) * perLengthUnit;
}

double SandTipDistance(double tipDistance) { return std::max(tipDistance, kMinimumSandTipDistance); }

double EquivalentRadius(const PileGeometry& pile) {
    const double d = pile.outsideDiameter;
    const double di = pile.tipInsideDiameter;
    return std::sqrt((d * d - di * di) / 4);
}

double SandInterfaceTangent(double frictionAngle) {
    return std::tan((frictionAngle - kSandInterfaceReduction) / kDegreesPerRadian);
}

double ClayInterfaceAngle(double plasticIndex) { return ClampedLookUp(kClayDeltaIndex, kClayDeltaValue, plasticIndex); }

double FloorClayBottomStress(AnalysisState& state, int i) {
    double& bottom = state.profile.verticalStress(i).bottom;
    bottom = std::max(bottom, kMinimumClayStress);
    return bottom;
}

double SensitivityTerm(double shearStrength, double remoldedStrength) {
    // The logarithm has no value there; such a row simply carries no
    // sensitivity reduction.
    if (shearStrength <= 0.0 || remoldedStrength <= 0.0) return 0.0;
    return std::log10(shearStrength / remoldedStrength);
}

ConeFriction ConeClayRule(AnalysisState& state, const ConeSublayer& sublayer) {
    const int i = sublayer.index;
    const SegmentProfile& p = state.profile;
    // The bottom stress: in English the NGI routine, which always runs first,
    // has floored it already.
    if (!state.units.english()) FloorClayBottomStress(state, i);
    const TopBottom stress = p.verticalStress(i);

    const double plasticIndex = p.plasticIndex(i);
    if (plasticIndex < 0.0) {
        static const Layout kNoPlasticIndex(R"(1X, "ERROR - NO DATA FOUND FOR PLASTIC INDEX.")");
        Write(state.out.report, kNoPlasticIndex);
    }
    const double tanDelta = std::tan(ClayInterfaceAngle(plasticIndex) / kDegreesPerRadian);

    const double depthRatio = std::max(kMinimumClayDepthRatio, sublayer.tipDistance / sublayer.equivalentRadius);
    const double sensitivity = SensitivityTerm(p.shearStrength(i), p.remoldedStrength(i));
    // A yield stress ratio of 0 or less (no data) gives no friction rather
    // than a power of a negative number.
    const double yieldRatio = p.blowCount(i);
    const double yieldTerm = yieldRatio > 0.0 ? std::pow(yieldRatio, kYieldRatioExponent) : 0.0;
    const double kc = (2 - kSensitivityWeight * sensitivity) * yieldTerm * std::pow(depthRatio, -kClayDepthExponent);

    return OnBothWalls({kClayStressFactor * stress.top * kc * tanDelta,
                        kClayStressFactor * stress.bottom * kc * tanDelta});
}

void RunConeMethod(AnalysisState& state, const ConeMethod& method) {
    const int slot = SlotOfMethod(Code(method.code));
    ConeSublayer sublayer;
    sublayer.referencePressure = ConeReferencePressure(state.units);
    sublayer.equivalentRadius = EquivalentRadius(state.pile);
    for (int i = 1; i <= state.profile.segmentCount; ++i) {
        sublayer.index = i;
        sublayer.tipDistance = TipDistance(state, i);
        const ConeRule rule = TakesClayRule(state, i) ? method.clayRule : method.sandRule;
        const ConeFriction friction = rule(state, sublayer);
        state.side.workingPair(i) = friction.outside;
        state.results.wallFrictionPair(i, slot) = friction.insideWall;
    }
    AccumulateSideResistance(state, ConeAccumulation(method.code));
}

}  // namespace quarn
