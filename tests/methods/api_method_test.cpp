// API RP-2A side friction: the limiting skin friction table, the alpha rule
// in clay, the earth-pressure rule in sand and the estimated friction limits.
#include "methods/api_method.h"

#include <cmath>
#include <gtest/gtest.h>

#include "methods/profile_fixture.h"
#include "support/case_names.h"

namespace quarn {
namespace {

struct LimitCase {
    double delta;
    double expected;  // ksf
};

class LimitSkinFriction : public ::testing::TestWithParam<LimitCase> {};

TEST_P(LimitSkinFriction, IsClampedAndLinearInDelta) {
    EXPECT_NEAR(ApiLimitSkinFriction(GetParam().delta), GetParam().expected, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Deltas, LimitSkinFriction,
                         ::testing::Values(LimitCase{10.0, 1.0}, LimitCase{15.0, 1.0},
                                           LimitCase{22.5, 1.55},  // half way 1.4 .. 1.7
                                           LimitCase{30.0, 2.0}, LimitCase{35.0, 2.4}, LimitCase{40.0, 2.4}),
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf("delta", p.delta);
    });

TEST(LimitSkinFriction, InSiIsTheTableTimes47p8) {
    UnitSettings si;
    si.unitSystem = static_cast<int>(UnitSystem::SI);
    EXPECT_NEAR(ApiLimitSkinFrictionInRunUnits(si, 40.0), 114.72, 1e-4);  // 2.4 x 47.8
    EXPECT_NEAR(ApiLimitSkinFrictionInRunUnits(si, 10.0), 47.8, 1e-5);
}

struct AlphaCase {
    double shearStrength;
    double bottomStress;
    double alpha;
    double storedStress;
};

class ClayAlpha : public ::testing::TestWithParam<AlphaCase> {};

TEST_P(ClayAlpha, FollowsStrengthOverStressWithFloorsAndCap) {
    const AlphaCase& c = GetParam();
    auto state = testing::MakeProfile(UnitSystem::English, 1, 1.0, 1.0);
    state->profile.shearStrength(1) = c.shearStrength;
    state->profile.verticalStress(1) = {0.0, c.bottomStress};
    EXPECT_NEAR(ApiClayAlpha(state->profile, 1), c.alpha, 1e-9);
    EXPECT_EQ(state->profile.verticalStress(1).bottom, c.storedStress);
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, ClayAlpha,
    ::testing::Values(AlphaCase{1.0, 1.0, 0.5, 1.0},                     // 0.5 / sqrt(1)
                      AlphaCase{4.0, 1.0, 0.35355339, 1.0},              // 0.5 / 4^0.25
                      AlphaCase{16.0, 1.0, 0.25, 1.0},                   // 0.5 / 16^0.25
                      AlphaCase{0.5, 2.0, 1.0, 2.0},                     // 0.5 / sqrt(0.25) = 1
                      AlphaCase{0.1, 2.0, 1.0, 2.0},                     // 1.58, capped at 1
                      // No stress: floored at 1e-10 and kept; psi = 1e10, 0.5 / 316.23.
                      AlphaCase{1.0, 0.0, 0.0015811388, static_cast<double>(1e-10f)},
                      // No strength: psi floored at 1e-10, alpha capped; alpha x su = 0.
                      AlphaCase{0.0, 1.0, 1.0, 1.0}),
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf("su", p.shearStrength, "stress", p.bottomStress);
    });

// One sublayer of each kind under a pile of 1 (two nodes).
struct SublayerCase {
    const char* name;
    UnitSystem units;
    double soilType;
    double frictionAngle;
    double shearStrength;
    TopBottom stress;
    TopBottom expected;
};

class ApiWorkingPair : public ::testing::TestWithParam<SublayerCase> {};

TEST_P(ApiWorkingPair, FollowsTheSoilRule) {
    const SublayerCase& c = GetParam();
    SCOPED_TRACE(c.name);
    auto state = testing::MakeProfile(c.units, 2, 1.0, 1.0);
    state->pile.outsideDiameter = 12.0;
    for (int j = 1; j <= 2; ++j) {
        state->profile.soilType(j) = c.soilType;
        state->profile.frictionAngle(j) = c.frictionAngle;
        state->profile.earthPressure(j) = 0.8;
        state->profile.shearStrength(j) = c.shearStrength;
        state->profile.verticalStress(j) = c.stress;
    }
    ApiSideFriction(*state);
    EXPECT_NEAR(state->side.workingPair(1).top, c.expected.top, 1e-6);
    EXPECT_NEAR(state->side.workingPair(1).bottom, c.expected.bottom, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ApiWorkingPair,
    ::testing::Values(
        // Sand phi 35: delta 30, 0.8 tan(30 / 57.2958) = 0.46188 times the
        // stresses 1 and 2, under the limit 2.0.
        SublayerCase{"sand", UnitSystem::English, kSand, 35.0, 0.0, {1.0, 2.0}, {0.46188, 0.92376}},
        // Sand phi 20: delta 15, 0.8 tan(15 / 57.2958) = 0.214359; 4 and 6 ksf
        // give 0.857 and 1.29, the second limited to 1.0 ksf.
        SublayerCase{"sand limited", UnitSystem::English, kSand, 20.0, 0.0, {4.0, 6.0}, {0.857437, 1.0}},
        // SI: 0.214359 x 200 = 42.87 kPa; x 250 = 53.59, limited to 47.8.
        SublayerCase{"sand limited si", UnitSystem::SI, kSand, 20.0, 0.0, {200.0, 250.0}, {42.871855, 47.8}},
        // Clay su 4 over the bottom stress 1: alpha 0.35355 at both ends.
        SublayerCase{"clay", UnitSystem::English, kClay, 0.0, 4.0, {0.5, 1.0}, {1.4142136, 1.4142136}},
        SublayerCase{"silt", UnitSystem::SI, kSilt, 0.0, 4.0, {0.5, 1.0}, {1.4142136, 1.4142136}},
        // A type just above 1 is clay in English only (type - 1 > 0) and sand
        // in SI (type - 1 > 1e-6): there phi 35 gives 0.46188 x 0.5 and x 1.0.
        SublayerCase{"near sand english", UnitSystem::English, 1.0 + 5e-7, 35.0, 4.0, {0.5, 1.0}, {1.4142136, 1.4142136}},
        SublayerCase{"near sand si", UnitSystem::SI, 1.0 + 5e-7, 35.0, 4.0, {0.5, 1.0}, {0.23094, 0.46188}}),
    testing::NamedBy(&SublayerCase::name));

TEST(ApiSideFriction, FloorsTheBottomStressOfClayOnly) {
    auto state = testing::MakeProfile(UnitSystem::English, 2, 1.0, 1.0);
    state->pile.outsideDiameter = 12.0;
    state->profile.soilType(1) = kClay;
    state->profile.shearStrength(1) = 1.0;
    state->profile.verticalStress(2) = {0.0, 0.0};  // sand keeps its zero
    ApiSideFriction(*state);
    EXPECT_EQ(state->profile.verticalStress(1).bottom, static_cast<double>(1e-10f));
    EXPECT_EQ(state->profile.verticalStress(1).top, 0.0);
    EXPECT_EQ(state->profile.verticalStress(2).bottom, 0.0);
}

struct NodeLimitCase {
    const char* name;
    UnitSystem units;
    double soilType;
    double frictionAngle;
    double maxUnitFriction;
    double expected;  // the node limit, and the profile's value after the call
};

class ApiNodeLimit : public ::testing::TestWithParam<NodeLimitCase> {};

TEST_P(ApiNodeLimit, EstimatesOnRequestInSandOnly) {
    const NodeLimitCase& c = GetParam();
    SCOPED_TRACE(c.name);
    auto state = testing::MakeProfile(c.units, 2, 1.0, 1.0);
    state->pile.outsideDiameter = 12.0;
    state->profile.soilType(1) = c.soilType;
    state->profile.frictionAngle(1) = c.frictionAngle;
    state->profile.maxUnitFriction(1) = c.maxUnitFriction;
    ApiSideFriction(*state);
    EXPECT_NEAR(state->locals.api.nodeLimitFriction(1), c.expected, 1e-5);
    EXPECT_NEAR(state->profile.maxUnitFriction(1), c.expected, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ApiNodeLimit,
    ::testing::Values(
        NodeLimitCase{"english 32", UnitSystem::English, kSand, 32.0, 9999.0, 1.82},   // 1.7 + 0.3 x 2 / 5
        NodeLimitCase{"si 32", UnitSystem::SI, kSand, 32.0, 9999.0, 88.06},            // 83.1 + 12.4 x 2 / 5
        NodeLimitCase{"english 18", UnitSystem::English, kSand, 18.0, 9999.0, 1.0},
        NodeLimitCase{"english 22.5", UnitSystem::English, kSand, 22.5, 9999.0, 1.2},  // 1.0 + 0.4 / 2
        NodeLimitCase{"english 37.5", UnitSystem::English, kSand, 37.5, 9999.0, 2.2},  // 2.0 + 0.4 / 2
        NodeLimitCase{"english 45", UnitSystem::English, kSand, 45.0, 9999.0, 2.4},
        NodeLimitCase{"si 22.5", UnitSystem::SI, kSand, 22.5, 9999.0, 57.4},           // 47.8 + 19.2 / 2
        NodeLimitCase{"si 27.5", UnitSystem::SI, kSand, 27.5, 9999.0, 75.05},          // 67.0 + 16.1 / 2
        NodeLimitCase{"si 37.5", UnitSystem::SI, kSand, 37.5, 9999.0, 105.15},         // 95.5 + 19.3 / 2
        NodeLimitCase{"si 45", UnitSystem::SI, kSand, 45.0, 9999.0, 114.8},
        NodeLimitCase{"user limit kept", UnitSystem::English, kSand, 32.0, 1.5, 1.5},
        NodeLimitCase{"no limit kept", UnitSystem::English, kSand, 32.0, kNoLimit, kNoLimit},
        NodeLimitCase{"clay request kept", UnitSystem::English, kClay, 32.0, 9999.0, 9999.0}),
    testing::NamedBy(&NodeLimitCase::name));

TEST(ApiSideFriction, AccumulatesWithSeparateLimitsIntoColumn4) {
    // Sand phi 20 (delta 15, limit 1.0 ksf) with stress 0 .. 4 .. 8 in two
    // sublayers of 1 ft; node values 0, 0.857, 1.0 (the second sublayer is
    // limited to 1.0 at both ends).  A user limit of 0.5 at node 2: segment 2
    // against (9999999 + 0.5) c is not limited, the printed value is 0.5.
    auto state = testing::MakeProfile(UnitSystem::English, 3, 1.0, 2.0);
    state->pile.outsideDiameter = 12.0;
    for (int j = 1; j <= 3; ++j) {
        state->profile.frictionAngle(j) = 20.0;
        state->profile.earthPressure(j) = 0.8;
        state->profile.verticalStress(j) = {4.0 * (j - 1), 4.0 * j};
    }
    state->profile.maxUnitFriction(2) = 0.5;
    ApiSideFriction(*state);
    const double c = 0.5 * 3.14159f;
    const double f2 = 0.8 * std::tan(15.0 / 57.2958f) * 4.0;  // 0.857437
    EXPECT_NEAR(state->side.unitFriction(2), f2, 1e-9);
    EXPECT_DOUBLE_EQ(state->side.limitedUnitSide(2), 0.5);
    EXPECT_NEAR(state->side.segmentForce(2), f2 * c, 1e-9);
    // Segment 3: (0.857 + 1.0) c against (0.5 + 9999999) c.
    EXPECT_NEAR(state->results.methodSideResistance(3, Code(MethodCode::Api)), (2 * f2 + 1.0) * c, 1e-9);
}

TEST(ApiSideFriction, NodesBelowTheProfileTakeTheLastSublayersLimit) {
    // One sublayer under a pile of 2: nodes 2 and 3 take sublayer 1's limit,
    // estimated once and written back once.
    auto state = testing::MakeProfile(UnitSystem::English, 1, 1.0, 2.0);
    state->pile.outsideDiameter = 12.0;
    state->profile.frictionAngle(1) = 32.0;
    state->profile.maxUnitFriction(1) = 9999.0;
    ApiSideFriction(*state);
    EXPECT_NEAR(state->locals.api.nodeLimitFriction(3), 1.82, 1e-6);
    EXPECT_NEAR(state->profile.maxUnitFriction(1), 1.82, 1e-6);
}

}  // namespace
}  // namespace quarn
