// Cone resistance look-ups shared by the cone-based methods, the unit end
// bearing and the capacity integration.
#include "methods/cone_resistance.h"

namespace quarn {

namespace {

constexpr double kOwnValueThreshold = 1e-5f;
constexpr double kBlowCountFactor = 2.8f;  // q = 2.8 x pa x N
constexpr double kPsfPerKsf = 1000.0f;

}  // namespace

double ConeResistanceAt(const AnalysisState& state, double depth) {
    const ConeTable& cone = state.cone;
    if (cone.count <= 0) return 0.0;
    if (depth <= cone.depth(1)) return cone.coneResistance(1);
    for (int k = 2; k <= cone.count; ++k) {
        if (depth <= cone.depth(k)) {
            return cone.coneResistance(k) - (cone.depth(k) - depth) *
                                                (cone.coneResistance(k) - cone.coneResistance(k - 1)) /
                                                (cone.depth(k) - cone.depth(k - 1));
        }
    }
    return cone.coneResistance(cone.count);  // below the last row: its value
}

double SandConeResistance(const AnalysisState& state, int i, double referencePressure) {
    const SegmentProfile& p = state.profile;
    const bool english = state.units.english();
    double q = p.coneResistance(i);
    if (q >= kOwnValueThreshold) return english ? q / kPsfPerKsf : q;
    if (state.cone.count > 0) {
        q = ConeResistanceAt(state, p.top(i));
        return english ? q / kPsfPerKsf : q;
    }
    if (p.blowCount(i) < 0.0) return english ? q / kPsfPerKsf : q;
    return kBlowCountFactor * referencePressure * p.blowCount(i);
}

}  // namespace quarn
