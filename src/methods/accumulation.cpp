// The accumulation along the pile shared by six design methods.
#include "methods/accumulation.h"

#include <algorithm>

#include "methods/sublayer_walk.h"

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
    return PairValueAt(state.side.workingPair, p.sublayerThickness, p.segmentCount, z);
}

}  // namespace

void AccumulateSideResistance(AnalysisState& state, const AccumulationOptions& options) {
    const PileGeometry& pile = state.pile;
    SideFrictionWork& side = state.side;
    const int n = NodeCountOf(pile);
    const int m = state.profile.segmentCount;

    // Node positions (vertical) and unit friction, scaled under tension.
    const bool scaled = options.tensionFactorApplied && state.options.loading == 1;
    for (int j = 1; j <= n; ++j) {
        const double z = (j - 1) * pile.verticalIncrement;
        state.nodes.nodeDepth(j) = z;
        const double f = NodeFriction(state, z);
        side.unitFriction(j) = scaled ? f * state.options.tensionFactor : f;
    }

    const Table<double, 500>* limit = NodeLimits(state, options.limitRule);
    Table<double, 500>* limitForce = SegmentLimitForces(state, options.limitRule);
    const auto L = [limit](int j) { return (*limit)(j); };

    // Node 1 starts every sum at zero.
    side.segmentForce(1) = 0.0;
    side.cumulativeSide(1) = 0.0;
    side.factoredCumulative(1) = 0.0;
    if (limitForce != nullptr) (*limitForce)(1) = 0.0;
    switch (options.limitRule) {
        case FrictionLimitRule::Separate: side.limitedUnitSide(1) = std::min(side.unitFriction(1), L(1)); break;
        case FrictionLimitRule::InPlace: side.unitFriction(1) = std::min(side.unitFriction(1), L(1)); break;
        case FrictionLimitRule::None: side.limitedUnitSide(1) = side.unitFriction(1); break;
    }

    // Segment j joins nodes j - 1 and j and is factored with sublayer j, the
    // sublayer below its lower node (the last one below the profile).
    const double c = kHalf * pile.lengthIncrement * Perimeter(state);
    double unfactored = 0.0;
    for (int j = 2; j <= n; ++j) {
        double& f = side.unitFriction(j);
        double q = (side.unitFriction(j - 1) + f) * c;
        if (options.limitRule != FrictionLimitRule::None) {
            // The API member limits the printed value only; the USACE member
            // limits the node value that the next segment uses.
            if (options.limitRule == FrictionLimitRule::Separate) {
                side.limitedUnitSide(j) = std::min(f, L(j));
            } else {
                f = std::min(f, L(j));
            }
            const double ql = (L(j - 1) + L(j)) * c;
            (*limitForce)(j) = ql;
            if (q - ql > kDepthTolerance) q = ql;
        } else {
            side.limitedUnitSide(j) = f;
        }
        side.segmentForce(j) = q;
        unfactored += q;
        side.factoredCumulative(j) = side.factoredCumulative(j - 1) + q * state.profile.frictionFactor(std::min(j, m));
        side.cumulativeSide(j) = unfactored;
    }

    // The method keeps the sums its option asks for; the working cumulative
    // side resistance is always the factored one.
    const int column = Code(options.column);
    for (int j = 2; j <= n; ++j) {
        if (state.options.sideResistanceOption == 0) {
            state.results.methodSideResistance(j, column) = side.cumulativeSide(j);
        } else if (state.options.sideResistanceOption == 1) {
            state.results.methodSideResistance(j, column) = side.factoredCumulative(j);
        }
        side.cumulativeSide(j) = side.factoredCumulative(j);
    }
}

}  // namespace quarn
