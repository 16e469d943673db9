// The accumulation along the pile shared by six design methods.
#include "methods/accumulation.h"

#include <algorithm>

#include "profile/sublayer_walk.h"

namespace quarn {

namespace {

constexpr double kPi = 3.14159f;
constexpr double kHalf = 0.5f;
constexpr double kInchesPerFoot = 12.0f;
constexpr double kMillimetresPerMetre = 1000.0f;

// Perimeter in ft (diameter in inches) or m (diameter in millimetres).
double Perimeter(const AnalysisState& state) {
    const double perFoot = state.units.english() ? kInchesPerFoot : kMillimetresPerMetre;
    return kPi * state.pile.outsideDiameter / perFoot;
}

// The node limits of the member, as it wrote them; none for the cone methods.
const Table<double, 500>* NodeLimits(const AnalysisState& state, FrictionLimitRule rule) {
    switch (rule) {
        case FrictionLimitRule::Separate: return &state.locals.api.nodeLimitFriction;
        case FrictionLimitRule::InPlace: return &state.locals.usace.nodeLimitFriction;
        case FrictionLimitRule::None: break;
    }
    return nullptr;
}

Table<double, 500>* SegmentLimitForces(AnalysisState& state, FrictionLimitRule rule) {
    switch (rule) {
        case FrictionLimitRule::Separate: return &state.locals.api.segmentLimitForce;
        case FrictionLimitRule::InPlace: return &state.locals.usace.segmentLimitForce;
        case FrictionLimitRule::None: break;
    }
    return nullptr;
}

// Unit friction at a node from the working pair of the sublayer that holds
// it; none above the zero-friction length.
double NodeFriction(const AnalysisState& state, double z) {
    if (z - state.pile.zeroFrictionLength <= -kDepthTolerance) return 0.0;
    const SegmentProfile& p = state.profile;
    const DepthInSublayers at = LocateDepth(p.sublayerThickness, p.segmentCount, z);
    const TopBottom& w = state.side.workingPair(at.sublayer);
    if (at.below) return w.bottom;
    // The slope of the sublayer first, then the distance into it: this order
    // decides the last bit of the node value.
    return w.top + (w.bottom - w.top) / p.sublayerThickness(at.sublayer) * (z - at.above);
}

// Node positions (vertical) and the unit friction at every node, scaled by
// the tension factor where the member applies it.
void NodeFrictions(AnalysisState& state, const AccumulationOptions& options, int n) {
    const bool scaled = options.tensionFactorApplied && state.options.loading == 1;
    for (int j = 1; j <= n; ++j) {
        const double z = (j - 1) * state.pile.verticalIncrement;
        state.nodes.nodeDepth(j) = z;
        const double f = NodeFriction(state, z);
        state.side.unitFriction(j) = scaled ? f * state.options.tensionFactor : f;
    }
}

// Node 1 starts every sum at zero; its printed value is limited as the
// member's rule says.
void StartAtTheHead(AnalysisState& state, FrictionLimitRule rule) {
    SideFrictionWork& side = state.side;
    side.segmentForce(1) = 0.0;
    side.cumulativeSide(1) = 0.0;
    side.factoredCumulative(1) = 0.0;
    if (Table<double, 500>* limitForce = SegmentLimitForces(state, rule)) (*limitForce)(1) = 0.0;
    const Table<double, 500>* limit = NodeLimits(state, rule);
    switch (rule) {
        case FrictionLimitRule::Separate: side.limitedUnitSide(1) = std::min(side.unitFriction(1), (*limit)(1)); break;
        case FrictionLimitRule::InPlace: side.unitFriction(1) = std::min(side.unitFriction(1), (*limit)(1)); break;
        case FrictionLimitRule::None: side.limitedUnitSide(1) = side.unitFriction(1); break;
    }
}

// Segment j joins nodes j - 1 and j; its force is capped by the limit force
// of the two node limits, and it is factored with sublayer j, the sublayer
// below its lower node (the last one below the profile).
void SegmentForces(AnalysisState& state, FrictionLimitRule rule, int n) {
    SideFrictionWork& side = state.side;
    const Table<double, 500>* limit = NodeLimits(state, rule);
    Table<double, 500>* limitForce = SegmentLimitForces(state, rule);
    const double c = kHalf * state.pile.lengthIncrement * Perimeter(state);
    for (int j = 2; j <= n; ++j) {
        double& f = side.unitFriction(j);
        double q = (side.unitFriction(j - 1) + f) * c;
        if (rule == FrictionLimitRule::None) {
            side.limitedUnitSide(j) = f;
        } else {
            // The API member limits the printed value only; the USACE member
            // limits the node value that the next segment uses.
            const double lj = (*limit)(j);
            if (rule == FrictionLimitRule::Separate) {
                side.limitedUnitSide(j) = std::min(f, lj);
            } else {
                f = std::min(f, lj);
            }
            const double ql = ((*limit)(j - 1) + lj) * c;
            (*limitForce)(j) = ql;
            if (q - ql > kDepthTolerance) q = ql;
        }
        side.segmentForce(j) = q;
        side.cumulativeSide(j) = side.cumulativeSide(j - 1) + q;
        const double factor = state.profile.frictionFactor(SublayerBelowNode(state.profile, j));
        side.factoredCumulative(j) = side.factoredCumulative(j - 1) + q * factor;
    }
}

// The method keeps the sums its option asks for; the working cumulative side
// resistance is always the factored one.
void KeepMethodColumn(AnalysisState& state, MethodCode method, int n) {
    SideFrictionWork& side = state.side;
    const int column = Code(method);
    for (int j = 2; j <= n; ++j) {
        if (state.options.sideResistanceOption == 0) {
            state.results.methodSideResistance(j, column) = side.cumulativeSide(j);
        } else if (state.options.sideResistanceOption == 1) {
            state.results.methodSideResistance(j, column) = side.factoredCumulative(j);
        }
        side.cumulativeSide(j) = side.factoredCumulative(j);
    }
}

}  // namespace

void AccumulateSideResistance(AnalysisState& state, const AccumulationOptions& options) {
    const int n = NodeCountOf(state.pile);
    NodeFrictions(state, options, n);
    StartAtTheHead(state, options.limitRule);
    SegmentForces(state, options.limitRule, n);
    KeepMethodColumn(state, options.column, n);
}

}  // namespace quarn
