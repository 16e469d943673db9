// Cone resistance look-ups shared by the cone-based methods, the unit end
// bearing and the capacity integration.
#include "methods/cone_resistance.h"

#include "methods/clamped_lookup.h"

namespace quarn {

namespace {

constexpr double kOwnValueThreshold = 1e-5f;
constexpr double kBlowCountFactor = 2.8f;  // q = 2.8 x pa x N
constexpr double kPsfPerKsf = 1000.0f;

}  // namespace

double ConeResistanceAt(const AnalysisState& state, double depth) {
    const ConeTable& cone = state.cone;
    if (cone.count <= 0) return 0.0;
    return ClampedLookUp(cone.count, cone.depth, cone.coneResistance, depth);
}

double ConeResistanceOf(const AnalysisState& state, double ownValue, double blowCount, double depth,
                        double referencePressure) {
    // Measured values are psf in English and become ksf; the blow-count
    // estimate is formed in ksf already.
    const double toStressUnit = state.units.english() ? kPsfPerKsf : 1.0;
    if (ownValue >= kOwnValueThreshold) return ownValue / toStressUnit;
    if (state.cone.count > 0) return ConeResistanceAt(state, depth) / toStressUnit;
    if (state.cone.count < 0) return ownValue / toStressUnit;
    return kBlowCountFactor * referencePressure * blowCount;
}

double SandConeResistance(const AnalysisState& state, int i, double referencePressure) {
    const SegmentProfile& p = state.profile;
    return ConeResistanceOf(state, p.coneResistance(i), p.blowCount(i), p.top(i), referencePressure);
}

}  // namespace quarn
