// The tip load-movement curve, the soil type at the tip and the list of tip
// movements.
#include "settlement/tip_curve.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "settlement_fixture.h"
#include "support/case_names.h"

namespace quarn {
namespace {

using testing::NewState;
using testing::SetSoil;
using Points = std::array<double, 10>;

// A pile 40 ft (or m) long whose tip node (node 3) has the given end bearing.
std::unique_ptr<AnalysisState> TipFixture(UnitSystem units, int method, double diameter, double endBearing) {
    auto state = NewState(units);
    state->options.loadTransferMethod = method;
    state->pile.length = 40.0;
    state->pile.outsideDiameter = diameter;
    state->nodes.nodeCount = 3;
    state->capacity.tipCapacity(3) = endBearing;
    state->locals.settlement.loadSettlement.segmentCount = 3;
    SetSoil(*state, {{0.0, 1.0}, {60.0, 1.0}});
    return state;
}

void ExpectPoints(const AnalysisState& state, const Points& w, const Points& q) {
    for (int p = 1; p <= 10; ++p) {
        EXPECT_NEAR(state.tipCurve.movement(p), w[p - 1], 1e-6 * std::fabs(w[p - 1]) + 1e-12) << p;
        EXPECT_NEAR(state.tipCurve.load(p), q[p - 1], 1e-5 * std::fabs(q[p - 1]) + 1e-12) << p;
    }
}

TEST(TipCurve, DefaultShapeScalesWithDiameterAndEndBearing) {
    // D = 24 in: W = 24 x (0, .0005, .001, .002, .013, .042, .073, .1, .15, .2);
    // Qmax = 100 kips = 100000 lb: Q = Qmax x (0, .0625, .125, .25, .5, .75, .9, 1, 1, 1).
    auto state = TipFixture(UnitSystem::English, 4, 24.0, 100.0);
    BuildTipCurve(*state);
    ExpectPoints(*state, {0, 0.012, 0.024, 0.048, 0.312, 1.008, 1.752, 2.4, 3.6, 4.8},
                 {0, 6250, 12500, 25000, 50000, 75000, 90000, 100000, 100000, 100000});
}

TEST(TipCurve, MultipliersScaleLoadsAndMovements) {
    auto state = TipFixture(UnitSystem::SI, 1, 0.5, 1000.0);  // kN stay kN
    state->tipCurve.flag = 1;
    state->tipCurve.loadFactor = 2.0;
    state->tipCurve.movementFactor = 0.5;
    BuildTipCurve(*state);
    // D = 0.5 m: W = 0.5 x 0.5 x ratio; Q = 2 x 1000 x ratio.
    ExpectPoints(*state, {0, 0.000125, 0.00025, 0.0005, 0.00325, 0.0105, 0.01825, 0.025, 0.0375, 0.05},
                 {0, 125, 250, 500, 1000, 1500, 1800, 2000, 2000, 2000});
}

struct UsaceCase {
    const char* name;
    UnitSystem units;
    double tipType;
    double diameter;
    double criticalMovement;  // the sublayer below the tip; 0 takes 0.05 D
    double frictionAngle;     // of analysis station N - 1
    int point;
    double loadRatio;  // Q / Qmax at that point
};

class UsaceTipCurve : public ::testing::TestWithParam<UsaceCase> {};

TEST_P(UsaceTipCurve, LoadAtPoint) {
    const UsaceCase& c = GetParam();
    auto state = TipFixture(c.units, 2, c.diameter, 100.0);
    SetSoil(*state, {{0.0, c.tipType}, {60.0, c.tipType}});
    state->profile.tipMovementColumn(3) = c.criticalMovement;
    state->locals.settlement.stations.frictionAngle(2) = c.frictionAngle;
    state->locals.settlement.stations.frictionAngle(3) = 99.0;  // the tip station is not read
    BuildTipCurve(*state);
    const double qMax = c.units == UnitSystem::English ? 100000.0 : 100.0;
    EXPECT_NEAR(state->tipCurve.load(c.point) / qMax, c.loadRatio, 1e-5);
    EXPECT_EQ(state->tipCurve.load(1), 0.0);
}

// USACE movements, inches: 0, 0.0001, 0.005, 0.01, 0.05, 0.1, 0.2, 0.5, 1.0, 2.0.
INSTANTIATE_TEST_SUITE_P(
    Points, UsaceTipCurve,
    ::testing::Values(
        // wc 0.5 in, phi 30 (p = 0.5): (2.0 / 0.5)^0.5 = 2, capped at Qmax.
        UsaceCase{"SandCapped", UnitSystem::English, 1.0, 12.0, 0.5, 30.0, 10, 1.0},
        UsaceCase{"SandLoose", UnitSystem::English, 1.0, 12.0, 0.5, 30.0, 6, 0.4472136},  // (0.1 / 0.5)^0.5
        UsaceCase{"SandFirstStep", UnitSystem::English, 1.0, 12.0, 0.5, 31.0, 2, 0.0141421},  // (0.0002)^0.5
        // No critical movement: wc = 0.05 x 12 = 0.6 in; phi 35: p = 0.333, (0.2 / 0.6)^0.333 = 0.693615.
        UsaceCase{"SandMedium", UnitSystem::English, 1.0, 12.0, 0.0, 35.0, 7, 0.693615},
        UsaceCase{"SandDense", UnitSystem::English, 1.0, 12.0, 0.0, 40.0, 7, 0.759836},  // (1 / 3)^0.25
        // phi exactly 38 still takes p = 0.333, not 0.25: (0.2 / 0.6)^0.333 = 0.693615.
        UsaceCase{"SandMediumAt38", UnitSystem::English, 1.0, 12.0, 0.0, 38.0, 7, 0.693615},
        UsaceCase{"SiltAsSand", UnitSystem::English, 3.0, 12.0, 0.5, 30.0, 6, 0.4472136},
        // Clay, D = 12 in: 0.5 (0.1 / 0.12)^0.5 = 0.456435; 0.5 (0.01 / 0.12)^0.5 = 0.144338; at 0.5 in capped.
        UsaceCase{"Clay", UnitSystem::English, 2.0, 12.0, 0.5, 30.0, 6, 0.456435},
        UsaceCase{"ClayLow", UnitSystem::English, 2.0, 12.0, 0.0, 30.0, 4, 0.144338},
        UsaceCase{"ClayCapped", UnitSystem::English, 2.0, 12.0, 0.0, 30.0, 8, 1.0},
        // SI, D = 0.3 m: wc = 0.015 m; W = 0.1 / 39.37 = 0.00254 m: (0.00254 / 0.015)^0.5 = 0.411502.
        UsaceCase{"SandSi", UnitSystem::SI, 1.0, 0.3, 0.0, 30.0, 6, 0.411502}),
    [](const auto& info) { return std::string(info.param.name); });

// Every point of the USACE clay tip, D = 12 in, Qmax = 100 kips:
// Q / Qmax = min(1, 0.5 (W / 0.12)^0.5), e.g. W = 0.005: 0.5 x 0.204124 = 0.102062;
// W = 0.05: 0.5 x 0.645497 = 0.322749; W = 0.2: 0.5 x 1.290994 = 0.645497; from W = 0.5 on capped.
TEST(UsaceTipCurve, AllTenPointsOfTheClayTip) {
    auto state = TipFixture(UnitSystem::English, 2, 12.0, 100.0);
    SetSoil(*state, {{0.0, 2.0}, {60.0, 2.0}});
    BuildTipCurve(*state);
    ExpectPoints(*state, {0, 0.0001, 0.005, 0.01, 0.05, 0.1, 0.2, 0.5, 1.0, 2.0},
                 {0, 1443.38, 10206.2, 14433.8, 32274.9, 45643.5, 64549.7, 100000, 100000, 100000});
}

TEST(UsaceTipCurve, SiMovementsAreMetres) {
    auto state = TipFixture(UnitSystem::SI, 2, 0.3, 100.0);
    BuildTipCurve(*state);
    EXPECT_NEAR(state->tipCurve.movement(2), 0.0001 / 39.37, 1e-12);
    EXPECT_NEAR(state->tipCurve.movement(10), 2.0 / 39.37, 1e-8);
}

TEST(UsaceTipCurve, SingleSegmentTakesTheFrictionAngleOfStationOne) {
    auto state = TipFixture(UnitSystem::English, 2, 12.0, 100.0);
    state->locals.settlement.loadSettlement.segmentCount = 1;
    state->profile.tipMovementColumn(3) = 0.5;
    state->locals.settlement.stations.frictionAngle(1) = 40.0;  // p = 0.25
    BuildTipCurve(*state);
    // (0.1 / 0.5)^0.25 = 0.668740.
    EXPECT_NEAR(state->tipCurve.load(6) / 100000.0, 0.668740, 1e-5);
}

struct TipTypeCase {
    double batter;
    int type;
};

class TipSoil : public ::testing::TestWithParam<TipTypeCase> {};

// Sand to 39.5 ft, clay below; a 40-ft pile.
TEST_P(TipSoil, FirstRowAtOrBelowTheTipsVerticalDepth) {
    auto state = TipFixture(UnitSystem::English, 2, 12.0, 100.0);
    state->pile.batter = GetParam().batter;
    SetSoil(*state, {{0.0, 1.0}, {39.5, 1.0}, {39.5, 2.0}, {60.0, 2.0}});
    EXPECT_EQ(TipSoilType(*state), GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(Batters, TipSoil,
                         ::testing::Values(TipTypeCase{0.0, 2},     // 40 ft: row 4, clay
                                           TipTypeCase{0.2, 1}),  // 40 cos 0.2 = 39.20 ft: row 2, sand
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf("batter", p.batter);
    });

// A row exactly at the tip's depth is at or below it: the sand row at 40 ft,
// not the clay row below it.
TEST(TipSoil, RowOnTheTipsDepthIsTaken) {
    auto state = TipFixture(UnitSystem::English, 2, 12.0, 100.0);
    SetSoil(*state, {{0.0, 1.0}, {40.0, 1.0}, {40.0, 2.0}, {60.0, 2.0}});
    EXPECT_EQ(TipSoilType(*state), 1);
}

TEST(TipSoil, BelowEveryRowTakesTheLastRowsType) {
    auto state = TipFixture(UnitSystem::English, 2, 12.0, 100.0);
    SetSoil(*state, {{0.0, 1.0}, {20.0, 1.0}, {20.0, 3.0}, {30.0, 3.0}});
    EXPECT_EQ(TipSoilType(*state), 3);
}

TEST(TipLoad, LinearInTheCurveAndHeldBeyondItsLastPoint) {
    // D = 8 in: the last point lies at 0.2 x 8 = 1.6 in; Qmax 10 kips.
    auto state = TipFixture(UnitSystem::English, 4, 8.0, 10.0);
    BuildTipCurve(*state);
    EXPECT_NEAR(TipLoadAt(*state, 2.0), 10000.0, 1e-9);
    EXPECT_NEAR(TipLoadAt(*state, 1.6), 10000.0, 1e-9);
    // Between (0, 0) and (0.004, 625): 0.002 in gives 312.5 lb.
    EXPECT_NEAR(TipLoadAt(*state, 0.002), 312.5, 1e-3);
    // Between (0.104, 5000) and (0.336, 7500): 0.22 in gives 6250 lb.
    EXPECT_NEAR(TipLoadAt(*state, 0.22), 6250.0, 1e-2);
}

TEST(TipMovements, DefaultsInInches) {
    auto state = NewState(UnitSystem::English);
    ChooseTipMovements(*state);
    const Points first = {0.0001, 0.001, 0.005, 0.01, 0.02, 0.05, 0.08, 0.1, 0.2, 0.5};
    ASSERT_EQ(state->tipMovements.count, 13);
    for (int k = 1; k <= 10; ++k) EXPECT_NEAR(state->tipMovements.movement(k), first[k - 1], 1e-8) << k;
    EXPECT_NEAR(state->tipMovements.movement(11), 0.8, 1e-7);
    EXPECT_NEAR(state->tipMovements.movement(12), 1.0, 1e-7);
    EXPECT_NEAR(state->tipMovements.movement(13), 2.0, 1e-7);
    EXPECT_EQ(state->out.plot.Collected(), "          13\n");
}

TEST(TipMovements, SiDefaultsInMetres) {
    auto state = NewState(UnitSystem::SI);
    ChooseTipMovements(*state);
    EXPECT_NEAR(state->tipMovements.movement(1), 2.54e-6, 1e-10);   // 0.0001 / 39.37
    EXPECT_NEAR(state->tipMovements.movement(13), 0.0508, 1e-6);    // 2.0 / 39.37
}

TEST(TipMovements, UserListReplacesTheDefaultsUnchanged) {
    auto state = NewState(UnitSystem::SI);
    state->tipMovements.userFlag = 1;
    state->tipMovements.userCount = 2;
    state->tipMovements.userMovement(1) = 0.003;
    state->tipMovements.userMovement(2) = 0.03;
    ChooseTipMovements(*state);
    EXPECT_EQ(state->tipMovements.count, 2);
    EXPECT_EQ(state->tipMovements.movement(1), 0.003);
    EXPECT_EQ(state->tipMovements.movement(2), 0.03);
    EXPECT_EQ(state->out.plot.Collected(), "           2\n");
}

}  // namespace
}  // namespace quarn
