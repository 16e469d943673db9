// The user's load-transfer units: the tip area by plug option, the end bearing
// and the side resistance at every node with the factor of the sublayer in
// which each segment lies.
#include "methods/user_units.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>

namespace quarn {
namespace {

constexpr double kTol = 1e-5;
constexpr int kSublayers = 3;

// A vertical open-ended 12 in pipe (10 in inside at the tip), increment 1 ft,
// three 1 ft sublayers; the embedded length is set by each test.
std::unique_ptr<AnalysisState> MakeState(const std::array<double, kSublayers>& unitFriction,
                                         const std::array<double, kSublayers>& factor) {
    auto state = std::make_unique<AnalysisState>();
    state->units.unitSystem = static_cast<int>(UnitSystem::English);
    PileGeometry& pile = state->pile;
    pile.outsideDiameter = 12.0;
    pile.insideDiameter = 10.0;
    pile.tipInsideDiameter = 10.0;
    pile.length = 2.0;
    pile.lengthIncrement = 1.0;
    pile.verticalIncrement = 1.0;
    SegmentProfile& p = state->profile;
    p.segmentCount = kSublayers;
    for (int i = 1; i <= kSublayers; ++i) {
        p.top(i) = i - 1.0;
        p.bottom(i) = i;
        p.sublayerThickness(i) = 1.0;
        p.userUnitFriction(i) = unitFriction[i - 1];
        p.userUnitBearing(i) = 10.0 * i;
        p.frictionFactor(i) = factor[i - 1];
        // Soil mechanics plays no part: these change nothing.
        p.maxUnitFriction(i) = 0.01;
    }
    pile.zeroFrictionLength = 5.0;
    return state;
}

TEST(UserUnitsTipArea, IsTheAnnulusUnpluggedTheFullSectionOtherwiseOrTheGivenArea) {
    struct Row {
        std::string what;
        UnitSystem units;
        int plugOption;
        double tipArea;
        double area;
    };
    const Row rows[] = {
        // 0.7853975 (12^2 - 10^2) / 144 and 0.7853975 x 1 ft^2.
        {"unplugged", UnitSystem::English, 2, 0.0, 0.2399826},
        {"computed", UnitSystem::English, 0, 0.0, 0.7853975},
        {"plugged", UnitSystem::English, 1, 0.0, 0.7853975},
        {"a given area overrides", UnitSystem::English, 2, 0.5, 0.5},
        {"an area of 5e-5 is not given", UnitSystem::English, 0, 5e-5, 0.7853975},
        // OD 600 mm, 500 mm inside: 0.7853975 x 0.11 m2 and 0.7853975 x 0.36 m2.
        {"SI unplugged", UnitSystem::SI, 2, 0.0, 0.0863937},
        {"SI computed", UnitSystem::SI, 0, 0.0, 0.2827431},
    };
    for (const Row& row : rows) {
        auto state = MakeState({0.5, 0.5, 0.5}, {1.0, 1.0, 1.0});
        state->units.unitSystem = static_cast<int>(row.units);
        if (row.units == UnitSystem::SI) {
            state->pile.outsideDiameter = 600.0;
            state->pile.tipInsideDiameter = 500.0;
        }
        state->options.plugOption = row.plugOption;
        state->pile.tipArea = row.tipArea;
        UserUnitTransfers(*state);
        // Unit end bearing 10 in sublayer 1.
        EXPECT_NEAR(state->results.userEndBearing(1), 10.0 * row.area, 10.0 * kTol) << row.what;
    }
}

TEST(UserUnitsEndBearing, TakesTheSublayerThatHoldsTheNode) {
    auto state = MakeState({0.5, 0.5, 0.5}, {1.0, 1.0, 1.0});
    state->pile.length = 3.0;
    UserUnitTransfers(*state);
    // Full section 0.7853975 ft2; node 2 on the bottom of sublayer 1 takes its
    // 10, node 3 sublayer 2's 20, node 4 sublayer 3's 30.
    const MethodResults& r = state->results;
    EXPECT_NEAR(r.userEndBearing(1), 7.853975, kTol);
    EXPECT_NEAR(r.userEndBearing(2), 7.853975, kTol);
    EXPECT_NEAR(r.userEndBearing(3), 15.70795, kTol);
    EXPECT_NEAR(r.userEndBearing(4), 23.561925, kTol);
}

struct SideCase {
    std::string name;
    std::array<double, kSublayers> unitFriction;
    std::array<double, kSublayers> factor;
    double length;
    double batter;  // radians; the sublayers and the vertical increment follow it
    int nodes;
    std::array<double, 5> side;
};

void PrintTo(const SideCase& c, std::ostream* os) { *os << c.name; }

class UserUnitsSide : public ::testing::TestWithParam<SideCase> {};

TEST_P(UserUnitsSide, AddsEachSegmentWithTheFactorOfTheSublayerItLiesIn) {
    const SideCase& c = GetParam();
    auto state = MakeState(c.unitFriction, c.factor);
    state->pile.length = c.length;
    const double dzv = std::cos(c.batter);
    state->pile.verticalIncrement = dzv;
    for (int i = 1; i <= kSublayers; ++i) state->profile.sublayerThickness(i) = dzv;
    UserUnitTransfers(*state);
    for (int j = 1; j <= c.nodes; ++j) {
        EXPECT_NEAR(state->results.userSideResistance(j), c.side[j - 1], kTol) << "node " << j;
        EXPECT_NEAR(state->nodes.nodeDepth(j), (j - 1) * dzv, kTol) << "node " << j;
    }
}

// P = 3.14159 ft, segments 1 ft along the pile: fs x 3.14159 x factor each.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserUnitsSide,
    ::testing::Values(
        // 0.5 x 3.14159 = 1.570795 per segment.
        SideCase{"UniformFriction", {0.5, 0.5, 0.5}, {1.0, 1.0, 1.0}, 3.0, 0.0, 4,
                 {0.0, 1.570795, 3.14159, 4.712385, 0.0}},
        // The first segment lies in sublayer 1: 0.8 x 1.570795 = 1.256636.
        SideCase{"FactorOfTheFirstSublayer", {0.5, 0.5, 0.5}, {0.8, 1.0, 1.0}, 3.0, 0.0, 4,
                 {0.0, 1.256636, 2.827431, 4.398226, 0.0}},
        // The factor of the sublayer below the tip node plays no part.
        SideCase{"FactorBelowTheTipUnused", {0.5, 0.5, 0.5}, {1.0, 1.0, 0.0}, 2.0, 0.0, 3,
                 {0.0, 1.570795, 3.14159, 0.0, 0.0}},
        // Node 2 on the boundary takes 0.2 for the segment above it: 0.628318;
        // node 3 adds 0.6 x 3.14159 = 1.884954.
        SideCase{"BoundaryNodeTakesTheSublayerAbove", {0.2, 0.6, 0.6}, {1.0, 1.0, 1.0}, 2.0, 0.0, 3,
                 {0.0, 0.628318, 2.513272, 0.0, 0.0}},
        // A batter of 0.5 radian: the same sums, since every segment is 1 ft
        // along the pile while each node is found by its vertical depth.
        SideCase{"BatteredSegmentsAlongThePile", {0.2, 0.6, 0.6}, {1.0, 1.0, 1.0}, 2.0, 0.5, 3,
                 {0.0, 0.628318, 2.513272, 0.0, 0.0}},
        // Node 5 lies below the three sublayers and takes the last one's
        // friction 1.0 and factor 0.5: 1.570795 each for nodes 4 and 5.
        SideCase{"NodeBelowTheProfileTakesTheLastSublayer", {0.2, 0.6, 1.0}, {1.0, 1.0, 0.5}, 4.0, 0.0, 5,
                 {0.0, 0.628318, 2.513272, 4.084067, 5.654862}}),
    [](const auto& info) { return info.param.name; });

TEST(UserUnitTransfers, WorksInMetresMillimetresAndKilonewtonsInSi) {
    // A 600 mm pile, 1 m increments over 1 m sublayers, fs 50 and 100 kPa,
    // the factor 0.8 in sublayer 1.  P = 3.14159 x 0.6 = 1.884954 m; full
    // section 0.7853975 x 0.36 = 0.2827431 m2 on qb = 10 and 20 kPa.
    auto state = MakeState({50.0, 100.0, 100.0}, {0.8, 1.0, 1.0});
    state->units.unitSystem = static_cast<int>(UnitSystem::SI);
    state->pile.outsideDiameter = 600.0;
    state->pile.tipInsideDiameter = 500.0;
    UserUnitTransfers(*state);
    const MethodResults& r = state->results;
    EXPECT_NEAR(r.userSideResistance(2), 75.39816, kTol);              // 50 x 1.884954 x 0.8
    EXPECT_NEAR(r.userSideResistance(3), 75.39816 + 188.4954, kTol);   // + 100 x 1.884954
    EXPECT_NEAR(r.userEndBearing(2), 2.827431, kTol);                  // node on sublayer 1's bottom
    EXPECT_NEAR(r.userEndBearing(3), 5.654862, kTol);
    EXPECT_NEAR(state->nodes.nodeDepth(3), 2.0, kTol);
}

TEST(UserUnitTransfers, WritesOnlyTheGroundNodeOnAPileShorterThanOneIncrement) {
    auto state = MakeState({0.5, 0.5, 0.5}, {1.0, 1.0, 1.0});
    state->pile.length = 0.5;
    state->results.userEndBearing(2) = -1.0;
    state->results.userSideResistance(2) = -1.0;
    state->nodes.nodeDepth(2) = -1.0;
    UserUnitTransfers(*state);
    EXPECT_NEAR(state->results.userEndBearing(1), 7.853975, kTol);  // 10 x 0.7853975
    EXPECT_EQ(state->results.userSideResistance(1), 0.0);
    EXPECT_EQ(state->nodes.nodeDepth(1), 0.0);
    EXPECT_EQ(state->results.userEndBearing(2), -1.0);
    EXPECT_EQ(state->results.userSideResistance(2), -1.0);
    EXPECT_EQ(state->nodes.nodeDepth(2), -1.0);
}

}  // namespace
}  // namespace quarn
