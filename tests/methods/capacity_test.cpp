// The capacity integration: annulus bearing, the soil plug's friction and its
// cumulative force, the pieces by penetration point, the averaged tip
// resistance, the self weight and the plug decision.
#include "methods/capacity.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "methods/profile_fixture.h"
#include "methods/tip_capacity.h"
#include "support/case_names.h"

namespace quarn {
namespace {

// pi/4 x (1 ft)^2: the full tip area of a 12 in pile.
constexpr double kFullArea = 0.7853975f;
// The annulus of a 12 in pile with an 11 in bore: pi/4 x (144 - 121) / 144 ft^2.
constexpr double kAnnulus = kFullArea * 23.0 / 144.0;

void Near(double actual, double expected, double tolerance = 1e-6) {
    EXPECT_NEAR(actual, expected, tolerance * std::max(1.0, std::abs(expected)));
}

// English sublayers of 1 ft under a steel pipe of 12 in, closed unless opened.
std::unique_ptr<AnalysisState> SteelPipe(int m, double embeddedLength, int slot) {
    auto state = testing::MakeProfile(UnitSystem::English, m, 1.0, embeddedLength);
    state->run.resultSlot = slot;
    state->pile.pileType = 1;
    state->pile.outsideDiameter = 12.0;
    state->pile.closedEnded = 1;
    state->pile.enhancedLength = embeddedLength - 1e-7;
    return state;
}

void OpenTheTip(AnalysisState& state, double bore = 11.0) {
    state.pile.closedEnded = 0;
    state.pile.insideDiameter = bore;
    state.pile.tipInsideDiameter = bore;
}

void UniformClay(AnalysisState& state, double su, double remolded) {
    SegmentProfile& p = state.profile;
    for (int j = 1; j <= p.segmentCount; ++j) {
        p.soilType(j) = kClay;
        p.shearStrength(j) = su;
        p.remoldedStrength(j) = remolded;
        p.verticalStress(j) = {1.0, 1.0};
    }
}

// ---- annulus bearing ------------------------------------------------------

struct AnnulusCase {
    const char* name;
    int slot;
    double bore;
    double tipArea;
    double expected;  // kips at the top of sublayer 1
};

class AnnulusBearing : public ::testing::TestWithParam<AnnulusCase> {};

// Clay of su 1 (9 ksf at every slot used here) with an own cone resistance
// of 200000 psf (200 ksf) in sublayer 1.
TEST_P(AnnulusBearing, BearsOnEndBearingOrConeOverTheWall) {
    const AnnulusCase& c = GetParam();
    SCOPED_TRACE(c.name);
    auto state = SteelPipe(3, 2.0, c.slot);
    UniformClay(*state, 1.0, 0.0);
    state->profile.coneResistance(1) = 200000.0;
    if (c.bore > 0.0) OpenTheTip(*state, c.bore);
    state->pile.tipArea = c.tipArea;
    CapacityByPenetration(*state);
    Near(state->capacity.annulusBearing(1).top, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tips, AnnulusBearing,
    ::testing::Values(
        AnnulusCase{"closed: full area", 3, 0.0, 0.0, 9.0 * kFullArea},             // 7.0686
        AnnulusCase{"open: the wall", 3, 11.0, 0.0, 9.0 * kAnnulus},                // 1.1290
        AnnulusCase{"user tip area", 3, 11.0, 0.5, 4.5},                            // 9 x 0.5
        AnnulusCase{"cone method, open: cone in clay", 5, 11.0, 0.0, 200.0 * kAnnulus},  // 25.089
        AnnulusCase{"cone method, closed", 5, 0.0, 0.0, 9.0 * kFullArea},
        AnnulusCase{"cone method, bore at the threshold", 5, 1e-4f, 0.0, 9.0 * kFullArea * (1.0 - 1e-8f / 144.0)},
        AnnulusCase{"user units, open", 9, 11.0, 0.0, 200.0 * kAnnulus},
        AnnulusCase{"cone method, user tip area", 8, 11.0, 0.5, 100.0}),
    testing::NamedBy(&AnnulusCase::name));

TEST(AnnulusBearing, ConeBottomBelongsToTheSublayerBelow) {
    // Own cone values 200, 100 and none (ksf) in three sublayers, no table:
    // the bottom of sublayer 1 takes sublayer 2's value, the bottom of the last
    // sublayer a point without cone data (0); with a table, the table there.
    auto state = SteelPipe(3, 2.0, Slot(ResultSlot::Icp));
    OpenTheTip(*state);
    state->profile.coneResistance(1) = 200000.0;
    state->profile.coneResistance(2) = 100000.0;
    state->profile.blowCount(3) = 10.0;  // sublayer 3's own top takes its blow count
    CapacityByPenetration(*state);
    Near(state->capacity.annulusBearing(1).bottom, 100.0 * kAnnulus);
    // 2.8 x 2.1168 x 10 = 59.27 ksf at the top of sublayer 3.
    Near(state->capacity.annulusBearing(3).top, static_cast<double>(2.8f) * static_cast<double>(2.1168f) * 10.0 * kAnnulus);
    EXPECT_EQ(state->capacity.annulusBearing(3).bottom, 0.0);

    state->cone.count = 2;
    state->cone.depth(1) = 0.0;
    state->cone.coneResistance(1) = 30000.0;
    state->cone.depth(2) = 10.0;
    state->cone.coneResistance(2) = 30000.0;
    CapacityByPenetration(*state);
    Near(state->capacity.annulusBearing(3).bottom, 30.0 * kAnnulus);
}

// ---- the soil plug's friction on the inside wall ----------------------------

struct PlugFrictionCase {
    const char* name;
    int slot;
    double soilType;
    double phi;
    TopBottom stress;
    double maxUnitFriction;
    TopBottom wallPair;  // the method's own pair for the slot
    TopBottom expected;
};

class PlugFriction : public ::testing::TestWithParam<PlugFrictionCase> {};

TEST_P(PlugFriction, FollowsSoilAndSlot) {
    const PlugFrictionCase& c = GetParam();
    SCOPED_TRACE(c.name);
    auto state = SteelPipe(2, 1.0, c.slot);
    OpenTheTip(*state);
    SegmentProfile& p = state->profile;
    p.soilType(1) = c.soilType;
    p.frictionAngle(1) = c.phi;
    p.earthPressure(1) = 1.0;
    p.shearStrength(1) = 1.0;
    p.remoldedStrength(1) = 0.4;
    p.verticalStress(1) = c.stress;
    p.maxUnitFriction(1) = c.maxUnitFriction;
    if (c.slot <= 8) state->results.wallFrictionPair(1, c.slot) = c.wallPair;
    CapacityByPenetration(*state);
    const TopBottom f = state->locals.capacity.plugFrictionPair(1);
    Near(f.top, c.expected.top);
    Near(f.bottom, c.expected.bottom);
    // Its force over the 11 in bore and 1 ft: pi/2 x 11/12 x 1 x (top + bottom).
    Near(state->locals.capacity.cumulativePlugFriction(1).bottom,
         static_cast<double>(1.570795f) * (11.0 / 12.0) * (c.expected.top + c.expected.bottom));
    EXPECT_EQ(state->locals.capacity.cumulativePlugFriction(2).top,
              state->locals.capacity.cumulativePlugFriction(1).bottom);
}

// tan(30 / 57.2958) = 0.577350, tan(25 / 57.2958) = 0.466307.
INSTANTIATE_TEST_SUITE_P(
    Rules, PlugFriction,
    ::testing::Values(
        PlugFrictionCase{"sand", 3, kSand, 35.0, {1.0, 2.0}, kNoLimit, {}, {0.577350, 1.154700}},
        PlugFrictionCase{"sand capped", 9, kSand, 35.0, {1.0, 2.0}, 1.0, {}, {0.577350, 1.0}},
        // The API slot also holds the limiting skin friction: 2.0 at delta
        // 30, 1.7 at delta 25.
        PlugFrictionCase{"api sand phi 35", 4, kSand, 35.0, {3.0, 4.0}, kNoLimit, {}, {1.732050, 2.0}},
        PlugFrictionCase{"api sand phi 30", 4, kSand, 30.0, {3.0, 4.0}, kNoLimit, {}, {1.398922, 1.7}},
        PlugFrictionCase{"lambda sand not api-limited", 3, kSand, 30.0, {3.0, 4.0}, kNoLimit, {}, {1.398922, 1.865230}},
        PlugFrictionCase{"fhwa sand: its own pair", 1, kSand, 35.0, {1.0, 2.0}, kNoLimit, {0.3, 0.4}, {0.3, 0.4}},
        PlugFrictionCase{"cone sand: its own pair", 7, kSand, 35.0, {1.0, 2.0}, kNoLimit, {0.3, 0.4}, {0.3, 0.4}},
        // Clay: su 1 over the bottom stress 1 gives alpha 0.5, on sr 0.4.
        PlugFrictionCase{"clay", 4, kClay, 0.0, {0.5, 1.0}, kNoLimit, {}, {0.2, 0.2}},
        PlugFrictionCase{"silt", 3, kSilt, 0.0, {0.5, 1.0}, kNoLimit, {}, {0.2, 0.2}},
        // Clay of a slot with its own pair takes the pair's top at both ends.
        PlugFrictionCase{"usace clay", 2, kClay, 0.0, {0.5, 1.0}, kNoLimit, {0.7, 0.9}, {0.7, 0.7}}),
    testing::NamedBy(&PlugFrictionCase::name));

TEST(PlugFriction, FloorsTheBottomStressOfClayForEverySlot) {
    auto state = SteelPipe(1, 1.0, Slot(ResultSlot::Fhwa));
    UniformClay(*state, 1.0, 0.4);
    state->profile.verticalStress(1) = {0.0, 0.0};
    CapacityByPenetration(*state);
    EXPECT_EQ(state->profile.verticalStress(1).bottom, static_cast<double>(1e-10f));
}

TEST(PlugFriction, ClosedTipHasNone) {
    auto state = SteelPipe(2, 1.0, 3);
    UniformClay(*state, 1.0, 0.4);
    CapacityByPenetration(*state);
    EXPECT_EQ(state->locals.capacity.cumulativePlugFriction(2).bottom, 0.0);
}

// ---- pieces by penetration point ---------------------------------------------

// Open pile in uniform clay (su 1 on stress 1, sr 0.4): plug friction 0.2 at
// every depth, so each foot of bore adds pi/2 x 11/12 x 0.4 = 0.575958 kips;
// three feet embedded: points at 0, 1, 2, 3.
constexpr double kFootOfPlug = 1.570795f * (11.0 / 12.0) * 0.4;

struct EnhancedCase {
    const char* name;
    double enhancedLength;
    int plugOption;
    double enhanced[4];  // internal friction along the enhanced section, in feet of plug
    double steps[4];
};

class EnhancedFriction : public ::testing::TestWithParam<EnhancedCase> {};

TEST_P(EnhancedFriction, CountsTheLowestEnhancedLength) {
    const EnhancedCase& c = GetParam();
    SCOPED_TRACE(c.name);
    auto state = SteelPipe(6, 3.0, 3);
    OpenTheTip(*state);
    UniformClay(*state, 1.0, 0.4);
    state->pile.enhancedLength = c.enhancedLength;
    state->options.plugOption = c.plugOption;
    CapacityByPenetration(*state);
    for (int k = 1; k <= 4; ++k) {
        Near(state->locals.capacity.enhancedFriction(k), c.enhanced[k - 1] * kFootOfPlug);
        Near(state->capacity.enhancedFrictionStep(k), c.steps[k - 1] * kFootOfPlug);
        Near(state->capacity.frictionAtPenetration(k), 9.0 * kAnnulus);  // the annulus force
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sections, EnhancedFriction,
    ::testing::Values(
        // No section (total length - 1e-7): the whole bore above the point.
        EnhancedCase{"none", 3.0 - 1e-7, 0, {0, 1, 2, 3}, {0, 1, 1, 1}},
        // A section of 1 ft: at most one foot, reached at point 2.
        EnhancedCase{"one foot", 1.0, 0, {0, 1, 1, 1}, {0, 1, 0, 0}},
        // Forced unplugged: no internal friction at all.
        EnhancedCase{"unplugged", 3.0 - 1e-7, 2, {0, 0, 0, 0}, {0, 0, 0, 0}}),
    testing::NamedBy(&EnhancedCase::name));

TEST(PenetrationPieces, PointsBelowTheProfileTakeItsLastBottomValue) {
    // Two sublayers under 3 ft: point 4 (depth 3) lies below the profile and
    // takes the annulus force at the bottom of sublayer 2 (su 2 there).
    auto state = SteelPipe(2, 3.0, 3);
    OpenTheTip(*state);
    UniformClay(*state, 1.0, 0.4);
    state->profile.shearStrength(2) = 2.0;
    CapacityByPenetration(*state);
    Near(state->capacity.frictionAtPenetration(3), 18.0 * kAnnulus);
    Near(state->capacity.frictionAtPenetration(4), 18.0 * kAnnulus);
    // Without an enhanced section the friction there is that of the whole
    // bore within the profile: one foot of alpha 0.5 and one of alpha
    // 0.5 / 2^0.25 = 0.42045 (su 2 over stress 1), both on sr 0.4.
    const double second = 1.570795f * (11.0 / 12.0) * 2.0 * 0.4 * (0.5 / std::pow(2.0, 0.25));
    Near(state->locals.capacity.enhancedFriction(4), kFootOfPlug + second);
}

// ---- averaged tip resistance ----------------------------------------------

// Uniform unit end bearing q (ksf) in m sublayers under a closed 12 in pile
// (D = 1 ft), with the integration's inputs filled by hand.
std::unique_ptr<AnalysisState> TipFixture(int m, double length, double q, int slot = 3) {
    auto state = SteelPipe(m, length, slot);
    for (int j = 1; j <= m; ++j) {
        state->capacity.endBearingPair(j) = {q, q};
        state->profile.sublayerThickness(j) = 0.0;  // written by the routine
    }
    return state;
}

TEST(TipResistance, AveragesOverThreeDiametersAlsoNearTheSurface) {
    // Tip force F = 10 x 0.7853975 = 7.853975 kips.  The zone runs 1.5 ft
    // above and below the point, cut at the ground, always divided by 3 ft:
    // P = 0: F x 1.5 / 3; P = 1: F x 2.5 / 3; P = 2 and 3: F.
    auto state = TipFixture(6, 3.0, 10.0);
    TipCapacityAndPlug(*state);
    const double f = 10.0 * kFullArea;
    const double expected[] = {f * 1.5 / 3.0, f * 2.5 / 3.0, f, f};
    for (int k = 1; k <= 4; ++k) {
        Near(state->capacity.tipResistance(k), expected[k - 1]);
        Near(state->capacity.tipCapacity(k), expected[k - 1]);
        EXPECT_EQ(state->results.plugState(k, 3), 1);
        EXPECT_EQ(state->capacity.plugLength(k), 0.0);
    }
    EXPECT_EQ(state->profile.sublayerThickness(6), 1.0);
}

TEST(TipResistance, TheLimitsAverageCapsIt) {
    // Limit 6 ksf everywhere against 10: the limit force 6 A averages like
    // the tip force: P = 0: 6 A x 1.5 / 3 = 3 A; P = 2: 6 A.
    auto state = TipFixture(6, 3.0, 10.0);
    for (int j = 1; j <= 6; ++j) state->profile.maxUnitBearing(j) = 6.0;
    TipCapacityAndPlug(*state);
    Near(state->capacity.tipResistance(1), 3.0 * kFullArea);
    Near(state->capacity.tipResistance(3), 6.0 * kFullArea);
    Near(state->locals.capacity.averagedLimit(3), 6.0 * kFullArea);
}

TEST(TipResistance, ALimitOutsideTheZoneDoesNotAct) {
    // Limited sublayers from 5 ft down; the zone of P = 3 ends at 4.5.
    auto state = TipFixture(8, 3.0, 10.0);
    for (int j = 6; j <= 8; ++j) state->profile.maxUnitBearing(j) = 6.0;
    TipCapacityAndPlug(*state);
    Near(state->capacity.tipResistance(4), 10.0 * kFullArea);
}

TEST(TipResistance, TheZoneBelowTheProfileHoldsTheLastBottomValue) {
    // Three sublayers under 3 ft; sublayer 3 bears 10 at its top and 20 at
    // its bottom (tip forces F and 2F).  P = 3: zone 1.5 .. 4.5 gives
    // 0.5 F + 1.5 F + 2F x 1.5 = 5 F; P = 2: 0.5 F + F + 1.5 F + 2F x 0.5 =
    // 4 F; P = 1: F + F + (1.5 F + F) / 2 x 0.5 = 2.625 F; each / 3.
    auto state = TipFixture(3, 3.0, 10.0);
    state->capacity.endBearingPair(3) = {10.0, 20.0};
    TipCapacityAndPlug(*state);
    const double f = 10.0 * kFullArea;
    Near(state->capacity.tipResistance(2), 2.625 * f / 3.0);
    Near(state->capacity.tipResistance(3), 4.0 * f / 3.0);
    Near(state->capacity.tipResistance(4), 5.0 * f / 3.0);
}

TEST(TipResistance, TaperedPileBearsOnItsTipDiameterOverTheZoneOfItsHead) {
    // Taper 1 degree, 3 ft embedded, no stick-up: d = 1 - 2 x 3 x tan(0.01745)
    // = 0.895289 ft, A = 0.7853975 d^2 = 0.629530; the zone is still 3 ft.
    auto state = TipFixture(6, 3.0, 10.0);
    state->pile.taperAngle = 1.0;
    TipCapacityAndPlug(*state);
    Near(state->capacity.tipResistance(3), 6.295299);
    Near(state->capacity.tipResistance(1), 6.295299 * 0.5);
}

TEST(TipResistance, UserTipAreaReplacesTheCircle) {
    auto state = TipFixture(6, 3.0, 10.0);
    state->pile.tipArea = 0.5;
    TipCapacityAndPlug(*state);
    Near(state->capacity.tipResistance(3), 5.0);
}

TEST(TipResistance, IcpBearsAtLeastOnItsAnnulusForce) {
    auto state = TipFixture(6, 3.0, 10.0, Slot(ResultSlot::Icp));
    for (int j = 1; j <= 6; ++j) state->capacity.annulusBearing(j) = {100.0, 100.0};
    TipCapacityAndPlug(*state);
    Near(state->capacity.tipResistance(3), 100.0);
}

// ---- self weight ---------------------------------------------------------------

struct WeightCase {
    const char* name;
    UnitSystem units;
    int pileType;
    int closedEnded;
    double outsideDiameter;
    double insideDiameter;
    double axialArea;
    double waterTable;
    double stickUp;
    double expected;  // at the deepest point, 3 ft (m) down
};

class SelfWeight : public ::testing::TestWithParam<WeightCase> {};

TEST_P(SelfWeight, ReplacesTheTipCapacityOfAClosedPileUnderTension) {
    const WeightCase& c = GetParam();
    SCOPED_TRACE(c.name);
    auto state = TipFixture(6, 3.0, 10.0);
    state->units.unitSystem = static_cast<int>(c.units);
    state->pile.pileType = c.pileType;
    state->pile.closedEnded = c.closedEnded;
    state->pile.outsideDiameter = c.outsideDiameter;
    state->pile.insideDiameter = c.insideDiameter;
    state->pile.axialArea = c.axialArea;
    state->pile.stickUp = c.stickUp;
    state->soil.waterTableDepth = c.waterTable;
    state->options.loading = 1;
    TipCapacityAndPlug(*state);
    Near(state->capacity.tipCapacity(4), c.expected);
    Near(state->capacity.tipResistance(4), c.expected);
    EXPECT_EQ(state->results.plugState(4, 3), 1);
}

// As = pi/4 (12^2 - 11^2) / 144 = 0.1254454 ft^2 for the 12 in steel pipe.
INSTANTIATE_TEST_SUITE_P(
    Piles, SelfWeight,
    ::testing::Values(
        // No water table: 0.49 x As x (3 + 2 of stick-up) = 0.307341.
        WeightCase{"dry", UnitSystem::English, 1, 1, 12.0, 11.0, 0.0, kNoWaterTable, 2.0, 0.307341},
        // Water at 1: 0.49 As 1 + (0.49 - 0.0624) As 2 + 0.49 As 2 = 0.291686.
        WeightCase{"buoyant wall", UnitSystem::English, 1, 1, 12.0, 11.0, 0.0, 1.0, 2.0, 0.291686},
        // A given area 18 in^2 of a closed pipe: buoyancy on the whole
        // section: 0.49 x 0.125 x 3 - 0.0624 x 0.7853975 x 2 + 0.49 x 0.125 x 2.
        WeightCase{"buoyant section", UnitSystem::English, 1, 1, 12.0, 11.0, 18.0, 1.0, 2.0, 0.208232},
        // A solid step-taper pile with a given area behaves the same way:
        // 0.49 x 20/144 x 3 - 0.0624 x 0.7853975 x 2 + 0.49 x 20/144 x 2.
        WeightCase{"solid taper", UnitSystem::English, 4, 0, 12.0, 0.0, 20.0, 1.0, 2.0, 0.242260},
        // Timber, solid: As = 0.7853975; 0.05 As + (0.05 - 0.0624) As 2 + 0.05 As 2.
        WeightCase{"timber", UnitSystem::English, 2, 0, 12.0, 0.0, 0.0, 1.0, 2.0, 0.0983318},
        WeightCase{"concrete", UnitSystem::English, 3, 0, 12.0, 0.0, 0.0, kNoWaterTable, 0.0, 0.353429},
        // An H-pile of 15 in^2, water at 0.5 which becomes 0.1:
        // 0.49 As 0.1 + (0.49 - 0.0624) As 2.9 + 0.49 As 2 with As = 15/144.
        WeightCase{"shallow water", UnitSystem::English, 6, 0, 12.0, 0.0, 15.0, 0.5, 2.0, 0.236358},
        // SI: 1000 / 900 mm, As = 0.7853975 x 0.19 = 0.1492255 m^2,
        // 76.97263 x As x (3 + 1).
        WeightCase{"si", UnitSystem::SI, 1, 1, 1000.0, 900.0, 0.0, kNoWaterTable, 1.0, 45.945126},
        // The same pile with water at the surface, which becomes 0.1 ft = 0.03048 m:
        // 45.945126 - 9.8 x As x (3 - 0.03048).
        WeightCase{"si shallow water", UnitSystem::SI, 1, 1, 1000.0, 900.0, 0.0, 0.0, 1.0, 41.602475}),
    testing::NamedBy(&WeightCase::name));

struct ShallowWaterCase {
    const char* name;
    UnitSystem units;
    double waterTable;  // feet or metres
    double expected;
};

class ShallowWaterTable : public ::testing::TestWithParam<ShallowWaterCase> {};

TEST_P(ShallowWaterTable, IsLoweredForTheRestOfTheRunWhenLessThanOneFootDown) {
    const ShallowWaterCase& c = GetParam();
    auto state = TipFixture(6, 3.0, 10.0);
    state->units.unitSystem = static_cast<int>(c.units);
    state->soil.waterTableDepth = c.waterTable;
    TipCapacityAndPlug(*state);
    EXPECT_EQ(state->soil.waterTableDepth, c.expected);
}

// 1 ft and 0.1 ft in both systems: 0.3048 m and 0.03048 m in SI.  A water
// table within the depth tolerance of 1 ft stays: it is a soil row's depth.
INSTANTIATE_TEST_SUITE_P(
    Depths, ShallowWaterTable,
    ::testing::Values(
        ShallowWaterCase{"english half a foot", UnitSystem::English, 0.5, static_cast<double>(0.1f)},
        ShallowWaterCase{"english one foot", UnitSystem::English, 1.0, 1.0},
        ShallowWaterCase{"english just within one foot", UnitSystem::English, 1.0 - 1e-7, 1.0 - 1e-7},
        ShallowWaterCase{"english beyond the tolerance", UnitSystem::English, 1.0 - 2e-6, static_cast<double>(0.1f)},
        ShallowWaterCase{"si surface", UnitSystem::SI, 0.0, static_cast<double>(0.03048f)},
        // Regression: SI lowered every water table above 1 m, not 0.3048 m, to 0.1 m.
        ShallowWaterCase{"si half a metre", UnitSystem::SI, 0.5, 0.5},
        ShallowWaterCase{"si 0.2 m", UnitSystem::SI, 0.2, static_cast<double>(0.03048f)},
        ShallowWaterCase{"si one foot", UnitSystem::SI, 0.3048, 0.3048}),
    testing::NamedBy(&ShallowWaterCase::name));

// ---- plug decision -----------------------------------------------------------

// An open pipe (12 in, 11 in bore) over 8 sublayers, 4 ft embedded, with
// tip force F = 3 kips: averaged R = 1.5, 2.5, 3, 3, 3 at P = 0 .. 4.  The
// pieces are set by hand: annulus a = 0.5 and friction step s = 1 everywhere.
std::unique_ptr<AnalysisState> OpenPlugFixture(int plugOption) {
    auto state = TipFixture(8, 4.0, 3.0 / kFullArea);
    OpenTheTip(*state);
    state->options.plugOption = plugOption;
    for (int k = 1; k <= 5; ++k) {
        state->capacity.frictionAtPenetration(k) = 0.5;
        state->capacity.enhancedFrictionStep(k) = 1.0;
    }
    return state;
}

struct PlugCase {
    const char* name;
    int plugOption;
    double tipInsideDiameter;
    double capacity[5];
    int plugState[5];
    double plugLength[5];
    double plugFriction[5];
};

class PlugDecision : public ::testing::TestWithParam<PlugCase> {};

// Option 0: U = c(k-1) + s + a is 0.5, 1.5, 2.5 below R until P = 3, where
// U = 3.5 > 3: plugged, and the plug takes delta = 3 - 2 - 0.5 = 0.5 (its
// length grows by 0.5 / s = 0.5 ft); at P = 4 delta = 3 - 2.5 - 0.5 = 0:
// no growth.
TEST_P(PlugDecision, ChoosesTheSmallerCapacityAndGrowsThePlug) {
    const PlugCase& c = GetParam();
    SCOPED_TRACE(c.name);
    auto state = OpenPlugFixture(c.plugOption);
    state->pile.tipInsideDiameter = c.tipInsideDiameter;
    state->pile.enhancedLength = 2.0;
    TipCapacityAndPlug(*state);
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        Near(state->capacity.tipCapacity(k), c.capacity[k - 1]);
        EXPECT_EQ(state->results.plugState(k, 3), c.plugState[k - 1]);
        Near(state->capacity.plugLength(k), c.plugLength[k - 1]);
        Near(state->capacity.plugFrictionAccumulated(k), c.plugFriction[k - 1]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Options, PlugDecision,
    ::testing::Values(
        PlugCase{"computed", 0, 11.0, {0.5, 1.5, 2.5, 3, 3}, {2, 2, 2, 1, 1}, {0, 1, 2, 2.5, 2.5}, {0, 1, 2, 2.5, 2.5}},
        // Forced plugged: R everywhere, state 1, the plug grows as before.
        PlugCase{"plugged", 1, 11.0, {1.5, 2.5, 3, 3, 3}, {1, 1, 1, 1, 1}, {0, 1, 2, 2.5, 2.5}, {0, 1, 2, 2.5, 2.5}},
        // Forced unplugged: U everywhere, the plug grows a full foot a point.
        PlugCase{"unplugged", 2, 11.0, {0.5, 1.5, 2.5, 3.5, 4.5}, {2, 2, 2, 2, 2}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}},
        // A tip closed by its enhanced section counts as plugged in state.
        PlugCase{"closed tip section", 0, 5e-5, {0.5, 1.5, 2.5, 3, 3}, {1, 1, 1, 1, 1}, {0, 1, 2, 2.5, 2.5},
                 {0, 1, 2, 2.5, 2.5}}),
    testing::NamedBy(&PlugCase::name));

TEST(PlugDecision, UnpluggedWhenUExceedsRByNoMoreThanTolerance) {
    // At P = 0, R = 1.5: an annulus of 1.5 + 5e-7 stays unplugged with
    // U as capacity; 1.5 + 2e-6 plugs.
    for (double excess : {5e-7, 2e-6}) {
        auto state = OpenPlugFixture(0);
        state->capacity.frictionAtPenetration(1) = 1.5 + excess;
        TipCapacityAndPlug(*state);
        const bool plugged = excess > 1e-6;
        EXPECT_EQ(state->results.plugState(1, 3), plugged ? 1 : 2) << excess;
        EXPECT_NEAR(state->capacity.tipCapacity(1), plugged ? 1.5 : 1.5 + excess, 1e-9) << excess;
    }
}

TEST(PlugDecision, TensionTakesTheSelfWeightInBothBranches) {
    // 0.49 x 0.1254454 = 0.0614683 kips per ft, with 2 ft of stick-up once.
    auto state = OpenPlugFixture(0);
    state->pile.stickUp = 2.0;
    state->options.loading = 1;
    TipCapacityAndPlug(*state);
    for (int k = 1; k <= 5; ++k) {
        const double w = 0.0614683 * ((k - 1) + 2.0);
        Near(state->capacity.tipCapacity(k), w);
        Near(state->capacity.tipResistance(k), w);
    }
    EXPECT_EQ(state->results.plugState(3, 3), 2);
    EXPECT_EQ(state->results.plugState(4, 3), 1);
    // The weight at P = 3 (0.307) is below c + a = 2.5: the plug stops growing.
    Near(state->capacity.plugLength(4), 2.0);
}

TEST(PlugDecision, TensionPlugWithoutAFrictionStepKeepsItsLength) {
    // At P = 3 no friction step and an annulus of 5: U = 2 + 0 + 5 = 7 > R = 3
    // plugs; 200 ft of stick-up make W = 0.0614683 x 203 = 12.478, so the
    // plug's share W - 2 - 5 = 5.478 is taken up, but over no friction the
    // plug does not lengthen.
    auto state = OpenPlugFixture(0);
    state->pile.stickUp = 200.0;
    state->options.loading = 1;
    state->capacity.enhancedFrictionStep(4) = 0.0;
    state->capacity.frictionAtPenetration(4) = 5.0;
    TipCapacityAndPlug(*state);
    EXPECT_EQ(state->results.plugState(4, 3), 1);
    Near(state->capacity.tipCapacity(4), 0.0614683 * 203.0);
    Near(state->capacity.plugFrictionAccumulated(4), 0.0614683 * 203.0 - 5.0);
    Near(state->capacity.plugLength(4), 2.0);
}

TEST(PlugDecision, TensionPlugOverANegativeFrictionStepDoesNotShorten) {
    // A step of -0.5 (more friction leaves the enhanced section at its top
    // than enters at its bottom) with an annulus of 6 at P = 3: U = 2 - 0.5 +
    // 6 = 7.5 > R = 3 plugs; W = 0.0614683 x 203 = 12.478 leaves a share of
    // 12.478 - 2 - 6 = 4.478 for the plug, whose length, 2 ft so far, must
    // not fall by 4.478 / 0.5 increments.
    auto state = OpenPlugFixture(0);
    state->pile.stickUp = 200.0;
    state->options.loading = 1;
    state->capacity.enhancedFrictionStep(4) = -0.5;
    state->capacity.frictionAtPenetration(4) = 6.0;
    TipCapacityAndPlug(*state);
    EXPECT_EQ(state->results.plugState(4, 3), 1);
    // W = 0.49 x kAnnulus x 203, kAnnulus being As = pi/4 (144 - 121) / 144 ft^2.
    Near(state->capacity.plugFrictionAccumulated(4), static_cast<double>(0.49f) * kAnnulus * 203.0 - 6.0);
    Near(state->capacity.plugLength(4), 2.0);
}

TEST(PlugDecision, SlotCopiesOutliveTheSlot) {
    for (int slot : {1, 2, 9}) {
        auto state = OpenPlugFixture(2);
        state->run.resultSlot = slot;
        TipCapacityAndPlug(*state);
        const MethodResults& r = state->results;
        const double tip = slot == 1 ? r.fhwaTipCapacity(4) : slot == 2 ? r.usaceTipCapacity(4) : r.userEndBearing(4);
        Near(tip, 3.5);
        if (slot == 1) Near(r.fhwaPlugLength(5), 4.0);
        if (slot == 2) Near(r.usacePlugLength(5), 4.0);
        EXPECT_EQ(r.plugState(4, slot), 2);
    }
}

TEST(PlugDecision, ClosedPileWritesNoPlugLengthCopy) {
    auto state = TipFixture(6, 3.0, 10.0, Slot(ResultSlot::Fhwa));
    state->results.fhwaPlugLength(2) = -1.0;
    TipCapacityAndPlug(*state);
    EXPECT_EQ(state->results.fhwaPlugLength(2), -1.0);
    Near(state->results.fhwaTipCapacity(3), 10.0 * kFullArea);
}

// ---- SI ---------------------------------------------------------------------------

// SI sublayers of 1 m under a steel pipe of 1000 mm (D = 1 m), closed unless
// given a bore in millimetres.
std::unique_ptr<AnalysisState> SiPipe(int m, double embeddedLength, int slot, double bore = 0.0) {
    auto state = testing::MakeProfile(UnitSystem::SI, m, 1.0, embeddedLength);
    state->run.resultSlot = slot;
    state->pile.pileType = 1;
    state->pile.outsideDiameter = 1000.0;
    state->pile.enhancedLength = embeddedLength - 1e-7;
    state->pile.closedEnded = bore > 0.0 ? 0 : 1;
    state->pile.insideDiameter = bore;
    state->pile.tipInsideDiameter = bore;
    return state;
}

// pi/4 x (1 m)^2, and the annulus of a 900 mm bore: pi/4 x (1 - 0.81) m^2.
constexpr double kSiFullArea = 0.7853975f;
constexpr double kSiAnnulus = kSiFullArea * 0.19;

struct SiAnnulusCase {
    const char* name;
    int slot;
    double bore;      // mm
    double tipArea;   // m^2
    double expected;  // kN at the top of sublayer 1, and at its bottom
    double expectedBottom;
};

class SiAnnulusBearing : public ::testing::TestWithParam<SiAnnulusCase> {};

// Clay of su 100 kPa (9 su = 900 kPa where the unit end bearing is used);
// sublayer 1 has its own cone resistance of 20000 kPa, sublayer 2 none and
// a blow count of 10, no cone table.
TEST_P(SiAnnulusBearing, KeepsKilopascalsAndSquareMetres) {
    const SiAnnulusCase& c = GetParam();
    SCOPED_TRACE(c.name);
    auto state = SiPipe(3, 2.0, c.slot, c.bore);
    UniformClay(*state, 100.0, 0.0);
    state->profile.coneResistance(1) = 20000.0;
    state->profile.blowCount(2) = 10.0;
    state->pile.tipArea = c.tipArea;
    CapacityByPenetration(*state);
    Near(state->capacity.annulusBearing(1).top, c.expected);
    Near(state->capacity.annulusBearing(1).bottom, c.expectedBottom);
}

INSTANTIATE_TEST_SUITE_P(
    Tips, SiAnnulusBearing,
    ::testing::Values(
        // 900 x 0.7853975 = 706.858 kN at both ends.
        SiAnnulusCase{"closed: full area", 3, 0.0, 0.0, 900.0 * kSiFullArea, 900.0 * kSiFullArea},
        // 900 x 0.1492255 = 134.303 kN.
        SiAnnulusCase{"open: the wall", 3, 900.0, 0.0, 900.0 * kSiAnnulus, 900.0 * kSiAnnulus},
        SiAnnulusCase{"user tip area", 2, 900.0, 0.5, 450.0, 450.0},
        // The cone value is kPa already: 20000 x 0.1492255 = 2984.51 kN; the
        // bottom takes sublayer 2's blow count: 2.8 x 100 x 10 = 2800 kPa.
        SiAnnulusCase{"cone method, open", 6, 900.0, 0.0, 20000.0 * kSiAnnulus,
                      static_cast<double>(2.8f) * 100.0 * 10.0 * kSiAnnulus}),
    testing::NamedBy(&SiAnnulusCase::name));

TEST(SiPlugFriction, ApiSandCapIsInKilopascalsAndTheBoreInMetres) {
    // Sand phi 30, K 1, stresses 100 and 200 kPa: tan(25 / 57.2958) =
    // 0.4663075 gives 46.631 and 93.261 kPa; the API limit at 25 degrees is
    // 1.7 ksf x 47.8 = 81.26 kPa.  Force over 1 m of a 900 mm bore:
    // 1.570795 x 0.9 x (46.631 + 81.26) = 180.801 kN.
    auto state = SiPipe(2, 1.0, Slot(ResultSlot::Api), 900.0);
    SegmentProfile& p = state->profile;
    p.frictionAngle(1) = 30.0;
    p.earthPressure(1) = 1.0;
    p.verticalStress(1) = {100.0, 200.0};
    CapacityByPenetration(*state);
    const TopBottom f = state->locals.capacity.plugFrictionPair(1);
    Near(f.top, 46.630748);
    Near(f.bottom, static_cast<double>(47.8f) * static_cast<double>(1.7f));
    Near(state->locals.capacity.cumulativePlugFriction(1).bottom, 180.80114);
}

TEST(SiTipResistance, AveragesOverThreeDiametersInMetres) {
    // 100 kPa on 0.7853975 m^2: F = 78.540 kN; D = 1 m, so the points at 0,
    // 1 and 2 m see F x 1.5 / 3, F x 2.5 / 3 and F.
    auto state = SiPipe(6, 3.0, Slot(ResultSlot::Lambda));
    for (int j = 1; j <= 6; ++j) state->capacity.endBearingPair(j) = {100.0, 100.0};
    TipCapacityAndPlug(*state);
    const double f = 100.0 * kSiFullArea;
    Near(state->capacity.tipResistance(1), f * 1.5 / 3.0);
    Near(state->capacity.tipResistance(2), f * 2.5 / 3.0);
    Near(state->capacity.tipResistance(3), f);
    Near(state->capacity.tipCapacity(3), f);
}

// ---- thresholds of the plug decision ----------------------------------------------

struct PlugThresholdCase {
    const char* name;
    double tipInsideDiameter;  // in
    double enhancedLength;     // ft
    double insideDiameter;     // in
    int expectedState;         // at P = 0, where U = 0.5 < R = 1.5
};

class PlugThresholds : public ::testing::TestWithParam<PlugThresholdCase> {};

TEST_P(PlugThresholds, MarkTheUnpluggedStateOfAnOpenPile) {
    const PlugThresholdCase& c = GetParam();
    SCOPED_TRACE(c.name);
    auto state = OpenPlugFixture(0);
    state->pile.tipInsideDiameter = c.tipInsideDiameter;
    state->pile.enhancedLength = c.enhancedLength;
    state->pile.insideDiameter = c.insideDiameter;
    TipCapacityAndPlug(*state);
    EXPECT_EQ(state->results.plugState(1, 3), c.expectedState);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, PlugThresholds,
    ::testing::Values(
        // A tip closed below 1e-4 by an enhanced section above 1e-4 counts as plugged.
        PlugThresholdCase{"tip closed by the section", 5e-5, 2.0, 11.0, 1},
        PlugThresholdCase{"tip bore at 1e-4 is open", 1e-4f, 2.0, 11.0, 2},
        PlugThresholdCase{"section of 1e-4 is none", 5e-5, 1e-4f, 11.0, 2},
        // A pile bore of 1e-10 is not solid; below it the pile is solid (state 1).
        PlugThresholdCase{"bore at 1e-10 is open", 11.0, 2.0, 1e-10f, 2},
        PlugThresholdCase{"bore below 1e-10 is solid", 11.0, 2.0, 5e-11, 1}),
    testing::NamedBy(&PlugThresholdCase::name));

TEST(PlugDecision, TensionGivesTheSelfWeightForEveryPlugOption) {
    // 0.49 x 0.1254454 ft^2 = 0.0614683 kips per ft; at P = 0 the plug
    // state follows the option (U = 0.5 < R = 1.5 there), the capacity is W.
    const int expectedState[] = {2, 1, 2};
    for (int option : {0, 1, 2}) {
        SCOPED_TRACE(option);
        auto state = OpenPlugFixture(option);
        state->options.loading = 1;
        TipCapacityAndPlug(*state);
        for (int k = 1; k <= 5; ++k) Near(state->capacity.tipCapacity(k), 0.0614683 * (k - 1));
        EXPECT_EQ(state->results.plugState(1, 3), expectedState[option]);
    }
}

// ---- the whole integration ------------------------------------------------------

TEST(CapacityByPenetration, ClosedPileInClayEndsInTheAveragedNineSu) {
    // su 2 ksf: 9 su = 18 ksf on the full area, 14.137 kips once the zone is
    // below the ground (P = 2), two thirds of it at P = 1... 2.5 / 3.
    auto state = SteelPipe(6, 3.0, Slot(ResultSlot::Api));
    UniformClay(*state, 2.0, 1.0);
    CapacityByPenetration(*state);
    const double f = 18.0 * kFullArea;
    Near(state->capacity.tipCapacity(2), f * 2.5 / 3.0);
    Near(state->capacity.tipCapacity(3), f);
    Near(state->capacity.tipCapacity(4), f);
}

}  // namespace
}  // namespace quarn
