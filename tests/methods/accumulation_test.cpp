// The side-friction accumulation shared by the API RP-2A, USACE and cone
// methods: node friction from the sublayer pairs, segment forces with the
// two limit rules, the tension factor and the factored sums.
#include "methods/accumulation.h"

#include <gtest/gtest.h>

#include "methods/profile_fixture.h"
#include "support/case_names.h"

namespace quarn {
namespace {

// Segment factor c = 0.5 x dz x perimeter with dz = 1 and a perimeter of
// 3.14159 (12 in or 1000 mm): every segment force below is a sum of two node
// values times c.
constexpr double kC = 0.5 * 3.14159f;

// Three sublayers of 1 ft under a pile of 3 ft (nodes at 0, 1, 2, 3) with the
// working pairs (0.2, 0.4), (0.6, 1.0), (1.0, 1.2): node 1 takes the top of
// sublayer 1 and every other node the bottom of the sublayer above it, so the
// node values are 0.2, 0.4, 1.0, 1.2.
std::unique_ptr<AnalysisState> ThreeSublayers(UnitSystem units = UnitSystem::English) {
    auto state = testing::MakeProfile(units, 4, 1.0, 3.0);
    state->pile.outsideDiameter = units == UnitSystem::English ? 12.0 : 1000.0;
    state->side.workingPair(1) = {0.2, 0.4};
    state->side.workingPair(2) = {0.6, 1.0};
    state->side.workingPair(3) = {1.0, 1.2};
    state->side.workingPair(4) = {1.2, 1.4};
    state->options.tensionFactor = 1.0;
    return state;
}

void SetLimits(Table<double, 500>& limits, std::initializer_list<double> values) {
    int j = 1;
    for (double v : values) limits(j++) = v;
}

// Node limits that never act, for both members with a limit.
void NoLimits(AnalysisState& state) {
    SetLimits(state.locals.api.nodeLimitFriction, {kNoLimit, kNoLimit, kNoLimit, kNoLimit});
    SetLimits(state.locals.usace.nodeLimitFriction, {kNoLimit, kNoLimit, kNoLimit, kNoLimit});
}

TEST(Accumulation, WorkedCheckInBothUnitSystems) {
    for (UnitSystem units : {UnitSystem::English, UnitSystem::SI}) {
        // Sublayers (0, 0.1) and (0.3, 0.5): f = 0, 0.1, 0.5; Q(2) = 0.1 c =
        // 0.157 and Q(3) = 0.6 c = 0.942 (kips or kN).
        auto state = testing::MakeProfile(units, 2, 1.0, 2.0);
        state->pile.outsideDiameter = units == UnitSystem::English ? 12.0 : 1000.0;
        state->side.workingPair(1) = {0.0, 0.1};
        state->side.workingPair(2) = {0.3, 0.5};
        AccumulateSideResistance(*state, ConeAccumulation(MethodCode::Ngi));
        const SideFrictionWork& side = state->side;
        EXPECT_DOUBLE_EQ(side.unitFriction(1), 0.0);
        EXPECT_DOUBLE_EQ(side.unitFriction(2), 0.1);
        EXPECT_DOUBLE_EQ(side.unitFriction(3), 0.5);
        EXPECT_DOUBLE_EQ(side.limitedUnitSide(3), 0.5);
        EXPECT_NEAR(side.segmentForce(2), 0.1570795, 1e-7);
        EXPECT_NEAR(side.segmentForce(3), 0.942477, 1e-6);
        EXPECT_NEAR(side.cumulativeSide(3), 1.0995565, 1e-6);
        EXPECT_NEAR(state->results.methodSideResistance(3, Code(MethodCode::Ngi)), 1.0995565, 1e-6);
        EXPECT_EQ(state->results.methodSideResistance(1, Code(MethodCode::Ngi)), 0.0);
        EXPECT_DOUBLE_EQ(state->nodes.nodeDepth(3), 2.0);
    }
}

TEST(Accumulation, BatteredPileSpacesNodesVerticallyAndSegmentsAlongThePile) {
    // dz = 1 along the pile, dzv = 0.5: nodes at depths 0, 0.5, 1.0 in
    // sublayers of 0.5; each segment is 1 long: Q(2) = (0.2 + 0.4) c.
    auto state = ThreeSublayers();
    state->pile.length = 2.0;
    state->pile.verticalIncrement = 0.5;
    for (int j = 1; j <= 4; ++j) state->profile.sublayerThickness(j) = 0.5;
    AccumulateSideResistance(*state, ConeAccumulation(MethodCode::Icp));
    EXPECT_DOUBLE_EQ(state->nodes.nodeDepth(2), 0.5);
    EXPECT_DOUBLE_EQ(state->side.unitFriction(3), 1.0);
    EXPECT_NEAR(state->side.segmentForce(2), 0.6 * kC, 1e-12);
}

struct BoundaryCase {
    const char* name;
    double firstThickness;  // node 2 lies at depth 1
    double expected;
};

class NodeOnBoundary : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(NodeOnBoundary, BelongsToTheSublayerAboveWithinTolerance) {
    const BoundaryCase& c = GetParam();
    SCOPED_TRACE(c.name);
    auto state = ThreeSublayers();
    state->profile.sublayerThickness(1) = c.firstThickness;
    AccumulateSideResistance(*state, ConeAccumulation(MethodCode::Fugro));
    EXPECT_NEAR(state->side.unitFriction(2), c.expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, NodeOnBoundary,
    ::testing::Values(
        BoundaryCase{"on it", 1.0, 0.4},
        // 0.5e-6 below the boundary: still sublayer 1, 0.2 + 0.2 / 0.9999995.
        BoundaryCase{"within tolerance", 1.0 - 0.5e-6, 0.2 + 0.2 / (1.0 - 0.5e-6)},
        // 2e-6 below it: sublayer 2 at 2e-6 into it, 0.6 + 0.4 x 2e-6.
        BoundaryCase{"below tolerance", 1.0 - 2e-6, 0.6 + 0.4 * 2e-6}),
    testing::NamedBy(&BoundaryCase::name));

struct ZeroFrictionCase {
    const char* name;
    double zeroFrictionLength;
    double node1;
    double node2;
};

class ZeroFrictionLength : public ::testing::TestWithParam<ZeroFrictionCase> {};

TEST_P(ZeroFrictionLength, ZeroesNodesAboveItOnly) {
    const ZeroFrictionCase& c = GetParam();
    SCOPED_TRACE(c.name);
    auto state = ThreeSublayers();
    state->pile.zeroFrictionLength = c.zeroFrictionLength;
    NoLimits(*state);
    AccumulateSideResistance(*state, kApiAccumulation);
    EXPECT_DOUBLE_EQ(state->side.unitFriction(1), c.node1);
    EXPECT_DOUBLE_EQ(state->side.unitFriction(2), c.node2);
    EXPECT_NEAR(state->side.segmentForce(2), (c.node1 + c.node2) * kC, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, ZeroFrictionLength,
    ::testing::Values(ZeroFrictionCase{"none: node 1 takes the top of sublayer 1", 0.0, 0.2, 0.4},
                      ZeroFrictionCase{"node 2 exactly at it carries friction", 1.0, 0.0, 0.4},
                      ZeroFrictionCase{"node 2 less than tol above it", 1.0 + 0.5e-6, 0.0, 0.4},
                      ZeroFrictionCase{"node 2 2e-6 above it", 1.0 + 2e-6, 0.0, 0.0}),
    testing::NamedBy(&ZeroFrictionCase::name));

// With node values 0.2, 0.4, 1.0, 1.2 and a limit of 0.5 at node 3 only.
TEST(Accumulation, SeparateLimitPrintsTheLimitButKeepsTheSegmentsUnlimited) {
    auto state = ThreeSublayers();
    SetLimits(state->locals.api.nodeLimitFriction, {kNoLimit, kNoLimit, 0.5, kNoLimit});
    AccumulateSideResistance(*state, kApiAccumulation);
    const SideFrictionWork& side = state->side;
    EXPECT_DOUBLE_EQ(side.unitFriction(3), 1.0);
    EXPECT_DOUBLE_EQ(side.limitedUnitSide(3), 0.5);
    EXPECT_DOUBLE_EQ(side.limitedUnitSide(4), 1.2);
    // Limit forces (L(j-1) + L(j)) c are far above both segments at node 3.
    EXPECT_NEAR(side.segmentForce(3), 1.4 * kC, 1e-12);
    EXPECT_NEAR(side.segmentForce(4), 2.2 * kC, 1e-12);
}

TEST(Accumulation, InPlaceLimitFeedsTheLimitedValueToTheNextSegment) {
    auto state = ThreeSublayers();
    SetLimits(state->locals.usace.nodeLimitFriction, {kNoLimit, kNoLimit, 0.5, kNoLimit});
    AccumulateSideResistance(*state, kUsaceAccumulation);
    const SideFrictionWork& side = state->side;
    EXPECT_DOUBLE_EQ(side.unitFriction(3), 0.5);
    // Q(3) = (0.4 + 1.0) c with node 3 not yet limited; Q(4) = (0.5 + 1.2) c.
    EXPECT_NEAR(side.segmentForce(3), 1.4 * kC, 1e-12);
    EXPECT_NEAR(side.segmentForce(4), 1.7 * kC, 1e-12);
}

TEST(Accumulation, LimitForcesCapSegmentsUnderBothRules) {
    // Every limit 0.5: limit force 1.0 c.  Q(2) = 0.6 c stays; Q(3) = 1.4 c
    // and Q(4) (2.2 c separate, 1.7 c in place) drop to 1.0 c.
    for (const AccumulationOptions& options : {kApiAccumulation, kUsaceAccumulation}) {
        auto state = ThreeSublayers();
        SetLimits(state->locals.api.nodeLimitFriction, {0.5, 0.5, 0.5, 0.5});
        SetLimits(state->locals.usace.nodeLimitFriction, {0.5, 0.5, 0.5, 0.5});
        AccumulateSideResistance(*state, options);
        EXPECT_NEAR(state->side.segmentForce(2), 0.6 * kC, 1e-12);
        EXPECT_NEAR(state->side.segmentForce(3), 1.0 * kC, 1e-12);
        EXPECT_NEAR(state->side.segmentForce(4), 1.0 * kC, 1e-12);
        EXPECT_NEAR(state->side.cumulativeSide(4), 2.6 * kC, 1e-12);
    }
}

TEST(Accumulation, LimitForceActsOnlyWhenExceededByMoreThanTolerance) {
    // Node values 0.2 and 0.4 against limits 0.2 and 0.4 - e: the segment
    // exceeds its limit force by e c.
    for (double excess : {0.5e-6, 2e-6}) {
        auto state = ThreeSublayers();
        const double e = excess / kC;
        SetLimits(state->locals.api.nodeLimitFriction, {0.2, 0.4 - e, kNoLimit, kNoLimit});
        AccumulateSideResistance(*state, kApiAccumulation);
        const double expected = excess > 1e-6 ? (0.6 - e) * kC : 0.6 * kC;
        EXPECT_NEAR(state->side.segmentForce(2), expected, 1e-13) << "excess " << excess;
        EXPECT_DOUBLE_EQ(state->side.limitedUnitSide(2), 0.4 - e);
    }
}

TEST(Accumulation, TensionFactorScalesApiAndUsaceNodesButNotConeNodes) {
    for (const AccumulationOptions& options : {kApiAccumulation, kUsaceAccumulation, ConeAccumulation(MethodCode::Uwa)}) {
        auto state = ThreeSublayers();
        NoLimits(*state);
        state->options.loading = 1;
        state->options.tensionFactor = 0.5;
        AccumulateSideResistance(*state, options);
        const double scale = options.tensionFactorApplied ? 0.5 : 1.0;
        EXPECT_DOUBLE_EQ(state->side.unitFriction(1), 0.2 * scale);
        EXPECT_DOUBLE_EQ(state->side.unitFriction(4), 1.2 * scale);
        EXPECT_NEAR(state->side.segmentForce(4), 2.2 * kC * scale, 1e-12);
    }
}

TEST(Accumulation, CompressionIgnoresTheTensionFactor) {
    auto state = ThreeSublayers();
    NoLimits(*state);
    state->options.tensionFactor = 0.5;
    AccumulateSideResistance(*state, kApiAccumulation);
    EXPECT_DOUBLE_EQ(state->side.unitFriction(4), 1.2);
}

struct FactorCase {
    int sideResistanceOption;
    bool columnIsFactored;
    bool columnWritten;
};

class FactoredSums : public ::testing::TestWithParam<FactorCase> {};

// Factors 0.5 in sublayer 2 and 0 in sublayer 4, below the tip node: segment
// forces 0.6 c, 1.4 c, 2.2 c give C = 0.6 c, 2.0 c, 4.2 c and
// F = 0.6 c, 1.3 c, 1.3 c (segment 3 halved, segment 4 removed).
TEST_P(FactoredSums, WorkingSumIsFactoredAndTheColumnFollowsTheOption) {
    const FactorCase& c = GetParam();
    auto state = ThreeSublayers();
    state->profile.frictionFactor(3) = 0.5;
    state->profile.frictionFactor(4) = 0.0;
    state->options.sideResistanceOption = c.sideResistanceOption;
    AccumulateSideResistance(*state, ConeAccumulation(MethodCode::Ngi));
    const double unfactored[] = {0.0, 0.6 * kC, 2.0 * kC, 4.2 * kC};
    const double factored[] = {0.0, 0.6 * kC, 1.3 * kC, 1.3 * kC};
    for (int j = 1; j <= 4; ++j) {
        EXPECT_NEAR(state->side.cumulativeSide(j), factored[j - 1], 1e-12) << j;
        EXPECT_NEAR(state->side.factoredCumulative(j), factored[j - 1], 1e-12) << j;
        const double column = !c.columnWritten ? 0.0 : c.columnIsFactored ? factored[j - 1] : unfactored[j - 1];
        EXPECT_NEAR(state->results.methodSideResistance(j, Code(MethodCode::Ngi)), column, 1e-12) << j;
    }
}

INSTANTIATE_TEST_SUITE_P(Options, FactoredSums,
                         ::testing::Values(FactorCase{0, false, true}, FactorCase{1, true, true},
                                           FactorCase{2, false, false}),
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf("option", p.sideResistanceOption);
    });

TEST(Accumulation, SegmentJTakesTheFactorOfSublayerJ) {
    // Factor 0.5 in sublayer 2 halves segment 2 (nodes 1 to 2), which lies in
    // sublayer 1: F(2) = 0.3 c.
    auto state = ThreeSublayers();
    state->profile.frictionFactor(2) = 0.5;
    AccumulateSideResistance(*state, ConeAccumulation(MethodCode::Ngi));
    EXPECT_NEAR(state->side.factoredCumulative(2), 0.3 * kC, 1e-12);
}

TEST(Accumulation, SingleNodeHasNoSideResistance) {
    // An embedded length below one increment: node 1 only.
    auto state = ThreeSublayers();
    state->pile.length = 0.5;
    state->results.methodSideResistance(2, Code(MethodCode::Api)) = -1.0;  // must stay untouched
    SetLimits(state->locals.api.nodeLimitFriction, {0.1});
    AccumulateSideResistance(*state, kApiAccumulation);
    EXPECT_DOUBLE_EQ(state->side.limitedUnitSide(1), 0.1);
    EXPECT_EQ(state->side.cumulativeSide(1), 0.0);
    EXPECT_EQ(state->side.segmentForce(1), 0.0);
    EXPECT_EQ(state->results.methodSideResistance(2, Code(MethodCode::Api)), -1.0);
    EXPECT_EQ(state->nodes.nodeDepth(2), 0.0);
}

TEST(Accumulation, NodesBelowTheProfileHoldTheLastSublayer) {
    // Two sublayers under a pile of 3: nodes 3 and 4 lie at and below the
    // profile's bottom and take Wb(2) = 1.0; segments 3 and 4 take the factor
    // of sublayer 2, the last one, as segment 2 does.
    auto state = ThreeSublayers();
    state->profile.segmentCount = 2;
    state->profile.frictionFactor(2) = 0.5;
    AccumulateSideResistance(*state, ConeAccumulation(MethodCode::Ngi));
    EXPECT_DOUBLE_EQ(state->side.unitFriction(3), 1.0);
    EXPECT_DOUBLE_EQ(state->side.unitFriction(4), 1.0);
    // F(4) = (0.6 c + 1.4 c + 2.0 c) x 0.5 = 2.0 c.
    EXPECT_NEAR(state->side.factoredCumulative(4), 2.0 * kC, 1e-12);
}

}  // namespace
}  // namespace quarn
