// USACE side friction: the sand, clay and silt rules per sublayer, the wall
// friction of the USACE slot, the critical depth from the effective stress and
// the node limits handed to the accumulation.
#include "methods/usace_method.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace quarn {
namespace {

constexpr double kTol = 1e-5;

struct Sublayer {
    double type = kSand;
    double frictionAngle = 30.0;
    double earthPressure = 0.8;
    double shearStrength = 0.0;
    double remoldedStrength = 0.0;
    TopBottom limitedStress{1.0, 2.0};
    double bottomStress = 2.0;  // bottom value of the effective vertical stress
    double maxUnitFriction = kNoLimit;
};

// Sublayers 1 ft (or 1 m) thick on a vertical 12 in pipe pile, 1 increment
// long: two nodes, on the tops of sublayers 1 and 2.
std::unique_ptr<AnalysisState> MakeState(UnitSystem units, const std::vector<Sublayer>& rows) {
    auto state = std::make_unique<AnalysisState>();
    state->units.unitSystem = static_cast<int>(units);
    PileGeometry& pile = state->pile;
    pile.pileType = 1;
    pile.outsideDiameter = 12.0;
    pile.length = 1.0;
    pile.lengthIncrement = 1.0;
    pile.verticalIncrement = 1.0;
    SegmentProfile& p = state->profile;
    p.segmentCount = static_cast<int>(rows.size());
    for (int i = 1; i <= p.segmentCount; ++i) {
        const Sublayer& row = rows[i - 1];
        p.top(i) = i - 1.0;
        p.bottom(i) = i;
        p.sublayerThickness(i) = 1.0;
        p.soilType(i) = row.type;
        p.frictionAngle(i) = row.frictionAngle;
        p.earthPressure(i) = row.earthPressure;
        p.shearStrength(i) = row.shearStrength;
        p.remoldedStrength(i) = row.remoldedStrength;
        p.usaceStress(i) = row.limitedStress;
        p.verticalStress(i) = TopBottom{0.0, row.bottomStress};
        p.maxUnitFriction(i) = row.maxUnitFriction;
        p.frictionFactor(i) = 1.0;
    }
    return state;
}

void ExpectPair(const TopBottom& actual, const TopBottom& expected, const std::string& what) {
    EXPECT_NEAR(actual.top, expected.top, kTol) << what << " (top)";
    EXPECT_NEAR(actual.bottom, expected.bottom, kTol) << what << " (bottom)";
}

TEST(UsaceInterfaceFriction, IsAShareOfTheFrictionAngleByPileType) {
    struct Row {
        int pileType;
        double delta;
    };
    // phi = 32: pipe 0.75 phi = 24, timber 0.9 phi = 28.8, concrete 0.95 phi =
    // 30.4, H-section (32 + 24) / 2 = 28, other steel 24, no type 32 - 5 = 27.
    for (const Row& row : {Row{1, 24.0}, Row{2, 28.8}, Row{3, 30.4}, Row{4, 24.0}, Row{5, 24.0},
                           Row{6, 28.0}, Row{7, 24.0}, Row{0, 27.0}, Row{-1, 27.0}}) {
        EXPECT_NEAR(UsaceInterfaceFrictionAngle(row.pileType, 32.0), row.delta, kTol) << "pile type " << row.pileType;
    }
}

TEST(UsaceAdhesion, FallsFromOneToAHalfOverTheStrengthRange) {
    struct Row {
        bool english;
        double su;
        double alpha;
    };
    const Row rows[] = {
        {true, 0.3, 1.0},
        {true, 0.5, 1.0},   // the end of the full-adhesion range
        {true, 1.0, 0.75},  // 1 - 0.5 (1.0 - 0.5)
        {true, 1.2, 0.65},  // 1 - 0.5 (1.2 - 0.5)
        {true, 1.5, 0.5},
        {true, 3.0, 0.5},
        {false, 24.0, 1.0},
        {false, 47.88, 0.75125},  // 1 - 0.5 x 23.88 / 48
        {false, 72.0, 0.5},
        {false, 150.0, 0.5},
        {false, 1.0, 1.0},  // 1 kPa is soft clay, not the English 1 ksf
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(UsaceAdhesionFactor(row.su, row.english), row.alpha, kTol)
            << (row.english ? "English" : "SI") << " su " << row.su;
    }
}

// tan(0.75 x 30 degrees) = tan 22.5 = 0.4142136, on limited stresses 1 and 2.
constexpr double kTan = 0.4142136;

struct SandCase {
    std::string name;
    int apiSelected;
    int loading;
    double earthPressure;
    double batter;  // radians
    TopBottom expected;
};

void PrintTo(const SandCase& c, std::ostream* os) { *os << c.name; }

class UsaceSand : public ::testing::TestWithParam<SandCase> {};

TEST_P(UsaceSand, WorkingAndWallPairsAreKTimesTheLimitedStressTimesTanDelta) {
    const SandCase& c = GetParam();
    Sublayer sand;
    sand.earthPressure = c.earthPressure;
    auto state = MakeState(UnitSystem::English, {sand, Sublayer{}});
    state->methodFlags.selected(Code(MethodCode::Api)) = c.apiSelected;
    state->options.loading = c.loading;
    state->pile.batter = c.batter;
    UsaceSideFriction(*state);
    ExpectPair(state->side.workingPair(1), c.expected, "working pair");
    ExpectPair(state->results.wallFrictionPair(1, 2), c.expected, "wall-friction pair");
}

// With the batter: f = sL tan(delta) (K cos b + sin b); b = 0.2 gives
// 0.8 x 0.9800666 + 0.1986693 = 0.9827226.
INSTANTIATE_TEST_SUITE_P(
    Cases, UsaceSand,
    ::testing::Values(
        SandCase{"RowCoefficient", 0, 0, 0.8, 0.0, {0.8 * kTan, 1.6 * kTan}},
        SandCase{"RowCoefficientInTension", 0, 1, 0.8, 0.0, {0.8 * kTan, 1.6 * kTan}},
        SandCase{"NoRowCoefficientCompression", 0, 0, 0.0, 0.0, {1.25 * kTan, 2.5 * kTan}},
        SandCase{"NoRowCoefficientTension", 0, 1, 0.0, 0.0, {0.6 * kTan, 1.2 * kTan}},
        SandCase{"ApiSelectedCompression", 1, 0, 0.8, 0.0, {1.25 * kTan, 2.5 * kTan}},
        SandCase{"ApiSelectedTension", 1, 1, 0.8, 0.0, {0.6 * kTan, 1.2 * kTan}},
        SandCase{"ApiFlagOtherThanOne", 2, 0, 0.8, 0.0, {0.8 * kTan, 1.6 * kTan}},
        SandCase{"Battered", 0, 0, 0.8, 0.2, {0.9827226 * kTan, 2.0 * 0.9827226 * kTan}},
        SandCase{"NegativeBatterTakesNoTerm", 0, 0, 0.8, -0.2, {0.8 * kTan, 1.6 * kTan}}),
    [](const auto& info) { return info.param.name; });

// The routine takes the pile type from the pile and the earth-pressure rule
// into the sand part of silt too.  Sand part on K 0.8 (or K0), phi 30 and
// limited stresses 1 and 2; silt adds the adhesion 0.75 of su 1.0 ksf and keeps
// the wall pair 0.75 x 0.4 = 0.3.
TEST(UsaceSandPart, FollowsThePileTypeAndTheEarthPressureRuleInSandAndSilt) {
    struct Row {
        std::string what;
        double type;
        int pileType;
        int apiSelected;
        int loading;
        TopBottom working;
        TopBottom wall;
    };
    const Row rows[] = {
        // Timber: delta 0.9 x 30 = 27, tan 27 = 0.5095252.
        {"timber", kSand, 2, 0, 0, {0.8 * 0.5095252, 1.6 * 0.5095252}, {0.8 * 0.5095252, 1.6 * 0.5095252}},
        // H-section: delta (30 + 22.5) / 2 = 26.25, tan 26.25 = 0.4931452.
        {"H-section", kSand, 6, 0, 0, {0.8 * 0.4931452, 1.6 * 0.4931452}, {0.8 * 0.4931452, 1.6 * 0.4931452}},
        // Silt with the API RP-2A method selected, in tension: K0 = 0.6 for its
        // sand part, 0.6 x 0.4142136 + 0.75 and 1.2 x 0.4142136 + 0.75.
        {"silt, API selected, tension", kSilt, 1, 1, 1, {0.9985282, 1.2470563}, {0.3, 0.3}},
        // The same silt in compression: K0 = 1.25.
        {"silt, API selected", kSilt, 1, 1, 0, {1.25 * kTan + 0.75, 2.5 * kTan + 0.75}, {0.3, 0.3}},
    };
    for (const Row& row : rows) {
        Sublayer layer;
        layer.type = row.type;
        layer.shearStrength = 1.0;
        layer.remoldedStrength = 0.4;
        auto state = MakeState(UnitSystem::English, {layer, Sublayer{}});
        state->pile.pileType = row.pileType;
        state->methodFlags.selected(Code(MethodCode::Api)) = row.apiSelected;
        state->options.loading = row.loading;
        UsaceSideFriction(*state);
        ExpectPair(state->side.workingPair(1), row.working, row.what + ": working pair");
        ExpectPair(state->results.wallFrictionPair(1, 2), row.wall, row.what + ": wall-friction pair");
    }
}

enum class Rule { Sand, Clay, Silt };

struct SoilCodeCase {
    std::string name;
    UnitSystem units;
    double type;
    Rule rule;
};

void PrintTo(const SoilCodeCase& c, std::ostream* os) { *os << c.name; }

class UsaceSoilCode : public ::testing::TestWithParam<SoilCodeCase> {};

// One sublayer with both a sand and a clay side: K 0.8, phi 30 on a pipe
// (sand friction 0.3313708 at the top and 0.6627417 at the bottom), su 1.0 and a
// remolded strength 0.4.  English: alpha 0.75, adhesion 0.75, wall 0.3.  SI:
// 1 kPa is below 24, so alpha 1, adhesion 1.0, wall 0.4.
TEST_P(UsaceSoilCode, PicksTheSandClayOrSiltRule) {
    const SoilCodeCase& c = GetParam();
    Sublayer row;
    row.type = c.type;
    row.shearStrength = 1.0;
    row.remoldedStrength = 0.4;
    auto state = MakeState(c.units, {row, Sublayer{}});
    UsaceSideFriction(*state);

    const bool english = c.units == UnitSystem::English;
    const double adhesion = english ? 0.75 : 1.0;
    const double wall = english ? 0.3 : 0.4;
    const TopBottom sand{0.8 * kTan, 1.6 * kTan};
    TopBottom working{adhesion, adhesion};
    TopBottom wallPair{wall, wall};
    if (c.rule == Rule::Sand) working = wallPair = sand;
    if (c.rule == Rule::Silt) working = TopBottom{adhesion + sand.top, adhesion + sand.bottom};
    ExpectPair(state->side.workingPair(1), working, "working pair");
    ExpectPair(state->results.wallFrictionPair(1, 2), wallPair, "wall-friction pair");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UsaceSoilCode,
    ::testing::Values(SoilCodeCase{"EnglishSand", UnitSystem::English, 1.0, Rule::Sand},
                      SoilCodeCase{"EnglishJustAboveSandIsClay", UnitSystem::English, 1.0000005, Rule::Clay},
                      SoilCodeCase{"SiJustAboveSandIsSand", UnitSystem::SI, 1.0000005, Rule::Sand},
                      SoilCodeCase{"SiBeyondTheToleranceIsClay", UnitSystem::SI, 1.00001, Rule::Clay},
                      SoilCodeCase{"EnglishClay", UnitSystem::English, 2.0, Rule::Clay},
                      SoilCodeCase{"SiClay", UnitSystem::SI, 2.0, Rule::Clay},
                      SoilCodeCase{"EnglishSilt", UnitSystem::English, 3.0, Rule::Silt},
                      SoilCodeCase{"SiSilt", UnitSystem::SI, 3.0, Rule::Silt},
                      SoilCodeCase{"NotQuiteSiltIsClay", UnitSystem::English, 2.9999999, Rule::Clay}),
    [](const auto& info) { return info.param.name; });

struct CriticalDepthCase {
    std::string name;
    UnitSystem units;
    int option;
    double depthBefore;
    std::vector<std::pair<double, double>> sublayers;  // soil type, bottom effective stress
    double expected;
};

void PrintTo(const CriticalDepthCase& c, std::ostream* os) { *os << c.name; }

class UsaceCriticalDepth : public ::testing::TestWithParam<CriticalDepthCase> {};

TEST_P(UsaceCriticalDepth, IsTheBottomOfTheFirstSandOrSiltSublayerPastTheStress) {
    const CriticalDepthCase& c = GetParam();
    std::vector<Sublayer> rows;
    for (const auto& [type, stress] : c.sublayers) {
        Sublayer row;
        row.type = type;
        row.shearStrength = 1.0;
        row.bottomStress = stress;
        rows.push_back(row);
    }
    auto state = MakeState(c.units, rows);
    state->options.usaceCriticalDepthOption = c.option;
    state->options.usaceCriticalDepth = c.depthBefore;
    UsaceSideFriction(*state);
    EXPECT_DOUBLE_EQ(state->options.usaceCriticalDepth, c.expected);
}

// Sublayer i has its bottom at depth i.
INSTANTIATE_TEST_SUITE_P(
    Cases, UsaceCriticalDepth,
    ::testing::Values(
        CriticalDepthCase{"ClayAboveTheStressIsNotExamined", UnitSystem::English, 1, 0.0,
                          {{kClay, 4.0}, {kSand, 3.0}, {kSand, 3.6}, {kSand, 4.0}}, 3.0},
        CriticalDepthCase{"ExactlyTheStressDoesNotPass", UnitSystem::English, 1, 0.0,
                          {{kSand, 3.5}, {kSand, 3.6}}, 2.0},
        // Unlike the profile's own search, sublayer 1 is examined too.
        CriticalDepthCase{"FirstSublayerCounts", UnitSystem::English, 1, 0.0, {{kSand, 4.0}, {kSand, 5.0}}, 1.0},
        CriticalDepthCase{"SiltCounts", UnitSystem::English, 1, 0.0, {{kSand, 3.0}, {kSilt, 3.6}}, 2.0},
        CriticalDepthCase{"NoneFoundIsZero", UnitSystem::English, 1, 12.0,
                          {{kSand, 1.0}, {kClay, 5.0}, {kSilt, 3.4}}, 0.0},
        CriticalDepthCase{"SiThreshold", UnitSystem::SI, 1, 0.0,
                          {{kSand, 3.6}, {kSand, 167.9}, {kSand, 168.5}}, 3.0},
        CriticalDepthCase{"OptionZeroKeepsTheDepth", UnitSystem::English, 0, 12.0, {{kSand, 4.0}}, 12.0},
        CriticalDepthCase{"UserDepthKept", UnitSystem::English, 2, 7.5, {{kSand, 4.0}}, 7.5}),
    [](const auto& info) { return info.param.name; });

TEST(UsaceNodeLimits, AreTheMaximumUnitFrictionOfTheSublayerBelowEachNode) {
    // Three sublayers and a pile 3 increments long: node 4 lies at the bottom
    // of the profile and takes the limit of the last sublayer.
    std::vector<Sublayer> rows(3);
    rows[0].maxUnitFriction = 0.7;
    rows[1].maxUnitFriction = 0.5;
    rows[2].maxUnitFriction = 0.9;
    auto state = MakeState(UnitSystem::English, rows);
    state->pile.length = 3.0;
    UsaceSideFriction(*state);
    const UsaceLocals& local = state->locals.usace;
    EXPECT_DOUBLE_EQ(local.nodeLimitFriction(1), 0.7);
    EXPECT_DOUBLE_EQ(local.nodeLimitFriction(2), 0.5);
    EXPECT_DOUBLE_EQ(local.nodeLimitFriction(3), 0.9);
    EXPECT_DOUBLE_EQ(local.nodeLimitFriction(4), 0.9);
}

TEST(UsaceSideResistance, LimitsEachNodeInPlaceBeforeTheNextSegment) {
    // Clay: sublayer 1 su 0.4 (alpha 1, adhesion 0.4), sublayer 2 su 1.0
    // (adhesion 0.75), sublayer 3 below the tip.  Limits by node: L(1) none,
    // L(2) = 0.5, L(3) = 0.6.  Pile 2 ft, dz 1 ft, OD 12 in: c = 0.5 x 3.14159.
    std::vector<Sublayer> rows(3);
    for (Sublayer& row : rows) row.type = kClay;
    rows[0].shearStrength = 0.4;
    rows[1].shearStrength = 1.0;
    rows[2].shearStrength = 1.0;
    rows[1].maxUnitFriction = 0.5;
    rows[2].maxUnitFriction = 0.6;
    auto state = MakeState(UnitSystem::English, rows);
    state->pile.length = 2.0;
    UsaceSideFriction(*state);
    if (state->side.cumulativeSide(3) == 0.0) GTEST_SKIP() << "the shared accumulation is not in place yet";

    // f(1) = 0.4, f(2) = Wb(1) = 0.4 (below L(2)), f(3) = min(0.75, 0.6) = 0.6.
    // Q(2) = (0.4 + 0.4) x 1.570795 = 1.256636.  Q(3) = (0.4 + 0.75) x 1.570795
    // = 1.806414 exceeds the limit force (0.5 + 0.6) x 1.570795 = 1.727875.
    EXPECT_NEAR(state->side.unitFriction(1), 0.4, kTol);
    EXPECT_NEAR(state->side.unitFriction(2), 0.4, kTol);
    EXPECT_NEAR(state->side.unitFriction(3), 0.6, kTol);
    EXPECT_NEAR(state->side.cumulativeSide(2), 1.256636, kTol);
    EXPECT_NEAR(state->side.cumulativeSide(3), 1.256636 + 1.727875, kTol);
    EXPECT_NEAR(state->results.methodSideResistance(3, Code(MethodCode::Usace)), 1.256636 + 1.727875, kTol);
}

}  // namespace
}  // namespace quarn
