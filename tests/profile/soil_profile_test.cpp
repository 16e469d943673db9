// The soil profile: snapping the soil rows, the sublayer grid, properties at
// mid-depth with their defaults and conversions, the effective stresses and
// the stresses limited at the critical depth.
#include "profile/soil_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "state/input_error.h"
#include "support/case_names.h"

namespace quarn {
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

// One layer: its top and bottom rows, alike but for their depths.
struct Layer {
    double top;
    double bottom;
    double soilType;
    double unitWeight;
};

constexpr double kSand = 1.0;
constexpr double kClay = 2.0;
constexpr double kSilt = 3.0;

std::unique_ptr<AnalysisState> MakeState(UnitSystem units, double increment, double deepest,
                                         const std::vector<Layer>& layers) {
    auto state = std::make_unique<AnalysisState>();
    state->units.unitSystem = static_cast<int>(units);
    state->pile.lengthIncrement = increment;
    state->pile.length = deepest / 2.0;
    state->soil.deepestProfileDepth = deepest;
    SoilTable& soil = state->soil;
    int row = 0;
    for (const Layer& layer : layers) {
        for (double depth : {layer.top, layer.bottom}) {
            ++row;
            soil.depth(row) = depth;
            soil.soilType(row) = layer.soilType;
            soil.unitWeight(row) = layer.unitWeight;
        }
    }
    soil.rowCount = row;
    return state;
}

// Sets a column in the top and bottom rows of layer k (1-based).
void SetLayer(AnalysisState& state, int k, SoilTable::Column SoilTable::*column, double top, double bottom) {
    (state.soil.*column)(2 * k - 1) = top;
    (state.soil.*column)(2 * k) = bottom;
}

void Build(AnalysisState& state) {
    FormVerticalIncrement(state);
    BuildSegmentProfile(state);
}

// ---------------------------------------------------------------- snapping

struct SnapCase {
    const char* what;
    double increment;
    std::vector<double> depths;
    std::vector<double> snapped;
};

class SnapSoilRowDepthsTest : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapSoilRowDepthsTest, MovesRowsOntoTheIncrement) {
    const SnapCase& c = GetParam();
    auto state = std::make_unique<AnalysisState>();
    state->pile.lengthIncrement = c.increment;
    state->soil.rowCount = static_cast<int>(c.depths.size());
    for (int i = 1; i <= state->soil.rowCount; ++i) state->soil.depth(i) = c.depths[i - 1];
    SnapSoilRowDepths(*state);
    for (int i = 1; i <= state->soil.rowCount; ++i) {
        EXPECT_DOUBLE_EQ(state->soil.depth(i), c.snapped[i - 1]) << c.what << ", row " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, SnapSoilRowDepthsTest,
    ::testing::Values(
        SnapCase{"a layer thinner than half an increment collapses", 1.0,
                 {0, 10, 10, 10.3, 10.3, 20}, {0, 10, 10, 10, 10, 20}},
        // The fifth row, 0.3 above the moved fourth, is moved down to it.
        SnapCase{"a layer thinner than an increment is stretched", 1.0,
                 {0, 10, 10, 10.7, 10.7, 20}, {0, 10, 10, 11, 11, 20}},
        SnapCase{"a gap of exactly half an increment is stretched", 0.5, {0, 10, 10.25}, {0, 10, 10.5}},
        SnapCase{"a gap of exactly one increment stays", 0.5, {0, 10, 10.5}, {0, 10, 10.5}},
        SnapCase{"a row above its predecessor is moved down to it", 1.0, {0, 10, 9, 20}, {0, 10, 10, 20}},
        SnapCase{"a single row stays", 1.0, {3}, {3}}),
    testing::NamedBy(&SnapCase::what));

TEST(SnapSoilRowDepths, RejectsAnIncrementOfZero) {
    auto state = MakeState(UnitSystem::English, 0.0, 10, {{0, 10, kSand, 100}});
    EXPECT_THROW(SnapSoilRowDepths(*state), InputError);
}

// ---------------------------------------------------------------- the grid

struct GridCase {
    const char* what;
    double deepest;
    double increment;
    double batterDegrees;
    int sublayers;
    double bottomOfLast;
};

class SublayerGridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(SublayerGridTest, CountsIncrementsAlongThePileAndStacksVerticalOnes) {
    const GridCase& c = GetParam();
    auto state = MakeState(UnitSystem::English, c.increment, c.deepest, {{0, 60, kSand, 100}});
    state->pile.batter = c.batterDegrees * kDegree;
    EXPECT_EQ(SublayerCount(*state), c.sublayers);
    Build(*state);
    const SegmentProfile& p = state->profile;
    ASSERT_EQ(p.segmentCount, c.sublayers) << c.what;
    EXPECT_EQ(p.top(1), 0.0);
    EXPECT_NEAR(p.bottom(c.sublayers), c.bottomOfLast, 1e-9) << c.what;
    for (int j = 1; j < c.sublayers; ++j) EXPECT_EQ(p.top(j + 1), p.bottom(j)) << c.what << ", sublayer " << j;
}

INSTANTIATE_TEST_SUITE_P(
    Batter, SublayerGridTest,
    ::testing::Values(GridCase{"vertical pile: 50 / 0.5", 50, 0.5, 0, 100, 50},
                      // cos 60 = 0.5: sublayers 0.25 thick, the same count.
                      GridCase{"battered 60 degrees", 50, 0.5, 60, 100, 25},
                      // 0.1 x cos 20 = 0.0939692621 is not exact in binary.
                      GridCase{"battered 20 degrees", 10, 0.1, 20, 100, 100 * 0.1 * std::cos(20 * kDegree)},
                      GridCase{"the tolerance is added before truncation", 9.9999999, 1, 0, 10, 10},
                      GridCase{"a partial increment is dropped", 9.999, 1, 0, 9, 9}),
    testing::NamedBy(&GridCase::what));

TEST(BuildSegmentProfile, CountsTheNodesOfTheEmbeddedLength) {
    auto state = MakeState(UnitSystem::English, 1.0, 20, {{0, 20, kSand, 100}});
    state->pile.length = 9.9999999;  // int(9.9999999 + 1e-6) = 10 increments, 11 nodes
    Build(*state);
    EXPECT_EQ(state->nodes.nodeCount, 11);
}

// ------------------------------------------------- properties at mid-depth

// Sand from 0 to 10 over clay from 10 to 20, 1-ft sublayers; unit weights
// 100 -> 120 in the sand and 110 -> 130 in the clay (2 per ft in both).
std::unique_ptr<AnalysisState> TwoLayers(double deepest, double boundary = 10) {
    return MakeState(UnitSystem::English, 1.0, deepest, {{0, boundary, kSand, 0}, {boundary, 20, kClay, 0}});
}

void GradeUnitWeights(AnalysisState& state, double boundary = 10) {
    SetLayer(state, 1, &SoilTable::unitWeight, 100, 100 + 2 * boundary);
    SetLayer(state, 2, &SoilTable::unitWeight, 110 + 2 * (boundary - 10), 130);
}

TEST(BuildSegmentProfile, TakesEachSublayerAtItsMidDepthWithTheUpperRowsSoilType) {
    auto state = TwoLayers(25);
    GradeUnitWeights(*state);
    Build(*state);
    const SegmentProfile& p = state->profile;
    struct Expect {
        int sublayer;
        double soilType;
        double unitWeight;
    };
    for (const Expect& e : {Expect{1, kSand, 101},      // mid 0.5
                            Expect{10, kSand, 119},     // mid 9.5
                            Expect{11, kClay, 111},     // top on the boundary: the clay rows, mid 10.5
                            Expect{20, kClay, 129},     // mid 19.5
                            Expect{21, kClay, 131},     // below the last row: the last pair continued
                            Expect{25, kClay, 139}}) {  // mid 24.5: 110 + 2 x 14.5
        EXPECT_EQ(p.soilType(e.sublayer), e.soilType) << "sublayer " << e.sublayer;
        EXPECT_NEAR(p.unitWeight(e.sublayer), e.unitWeight, 1e-9) << "sublayer " << e.sublayer;
    }
}

TEST(BuildSegmentProfile, TheSoilTypeIsTheUpperRowsNotInterpolated) {
    auto state = MakeState(UnitSystem::English, 1.0, 10, {{0, 10, kSand, 100}});
    state->soil.soilType(2) = 3.0;  // silt in the bottom row: 2.0 at mid-layer if interpolated
    Build(*state);
    for (int j : {1, 5, 10}) EXPECT_EQ(state->profile.soilType(j), kSand) << j;
}

TEST(BuildSegmentProfile, ASublayerCrossingALayerBottomTakesThatLayersLineBeyondIt) {
    auto state = TwoLayers(20, 10.3);
    GradeUnitWeights(*state, 10.3);
    Build(*state);
    // Sublayer 11 (10 to 11) starts in the sand: sand rows at mid 10.5, 100 + 2 x 10.5.
    EXPECT_EQ(state->profile.soilType(11), kSand);
    EXPECT_NEAR(state->profile.unitWeight(11), 121, 1e-9);
    EXPECT_EQ(state->profile.soilType(12), kClay);
}

struct BoundaryCase {
    double offset;  // of the layer boundary below the top of sublayer 11 at 10
    double soilType;
};

class RowSearchToleranceTest : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(RowSearchToleranceTest, ARowWithinTheToleranceBelowTheTopIsPassed) {
    auto state = TwoLayers(20, 10 + GetParam().offset);
    Build(*state);  // not snapped: the rows keep the offset
    EXPECT_EQ(state->profile.soilType(11), GetParam().soilType) << "offset " << GetParam().offset;
}

INSTANTIATE_TEST_SUITE_P(Offsets, RowSearchToleranceTest,
                         ::testing::Values(BoundaryCase{0, kClay}, BoundaryCase{5e-7, kClay},
                                           BoundaryCase{2e-6, kSand}, BoundaryCase{-5e-7, kClay}),
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf("offset", p.offset, "soil type", p.soilType);
    });

TEST(BuildSegmentProfile, ALastLayerCollapsedToOneDepthHoldsItsLowerRow) {
    // Rows 0, 10, 10, 10 after snapping; the profile reaches 12.
    auto state = MakeState(UnitSystem::English, 1.0, 12, {{0, 10, kSand, 100}, {10, 10, kClay, 0}});
    SetLayer(*state, 2, &SoilTable::unitWeight, 90, 95);
    Build(*state);
    EXPECT_EQ(state->profile.soilType(12), kClay);
    EXPECT_EQ(state->profile.unitWeight(12), 95);
}

TEST(BuildSegmentProfile, RejectsASoilTableOfOneRow) {
    auto state = MakeState(UnitSystem::English, 1.0, 5, {{0, 10, kSand, 100}});
    state->soil.rowCount = 1;
    EXPECT_THROW(Build(*state), InputError);
}

TEST(BuildSegmentProfile, EarthPressureOfZeroAtTheSublayerBecomesTheDefault) {
    // Layer 1 gives 0 in both rows, layer 2 rises from 0 to 1.0; 2-ft sublayers.
    auto state = MakeState(UnitSystem::English, 2.0, 20, {{0, 10, kSand, 100}, {10, 20, kSand, 100}});
    SetLayer(*state, 2, &SoilTable::earthPressure, 0.0, 1.0);
    Build(*state);
    for (int j = 1; j <= 5; ++j) EXPECT_NEAR(state->profile.earthPressure(j), 0.8, 1e-7) << j;
    EXPECT_NEAR(state->profile.earthPressure(6), 0.1, 1e-12);  // mid 11
    EXPECT_NEAR(state->profile.earthPressure(8), 0.5, 1e-12);  // mid 15: the middle of the layer
}

// ---------------------------------------------------- unit conversions

struct ConversionCase {
    UnitSystem units;
    double column18;
    double tomlinsonCase;
    double tipMovement;
    double cone;
    double strength;   // from the cone resistance
};

class UnitConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(UnitConversionTest, ConvertsByUnitSystem) {
    const ConversionCase& c = GetParam();
    auto state = MakeState(c.units, 1.0, 10, {{0, 10, kClay, 100}});
    SetLayer(*state, 1, &SoilTable::caseOrTipMovement, c.column18, c.column18);
    SetLayer(*state, 1, &SoilTable::coneResistance, c.cone, c.cone);
    Build(*state);
    const SegmentProfile& p = state->profile;
    for (int j : {1, 10}) {
        EXPECT_NEAR(p.tomlinsonCase(j), c.tomlinsonCase, 1e-12);
        EXPECT_NEAR(p.tipMovementColumn(j), c.tipMovement, 1e-12);
        EXPECT_NEAR(p.shearStrength(j), c.strength, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Systems, UnitConversionTest,
    ::testing::Values(
        // 30000 psf / 15000 = 2.0 ksf; inches stay.
        ConversionCase{UnitSystem::English, 5, 5, 5, 30000, 2.0},
        // 1500 kPa / 15 = 100 kPa; 5 mm = 0.005 m.
        ConversionCase{UnitSystem::SI, 5, 5, 0.005, 1500, 100},
        ConversionCase{UnitSystem::English, 2, 2, 2, 30000, 2.0},
        ConversionCase{UnitSystem::SI, 2, 2, 0.002, 1500, 100}),
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf((p.units == UnitSystem::SI ? "SI" : "English"), "column 18", p.column18);
    });

struct UserUnitCase {
    UnitSystem units;
    int loading;
    double friction;  // 600 read, tension factor 0.7
    double bearing;   // 600 read
};

class UserUnitValues : public ::testing::TestWithParam<UserUnitCase> {};

// Regression: the tension factor reduced both user unit values in English
// whatever the loading, and neither in SI.
TEST_P(UserUnitValues, OnlySideFrictionTakesTheTensionFactorUnderTension) {
    const UserUnitCase& c = GetParam();
    auto state = MakeState(c.units, 1.0, 10, {{0, 10, kClay, 100}});
    state->options.loading = c.loading;
    state->options.tensionFactor = 0.7;
    SetLayer(*state, 1, &SoilTable::userUnitFriction, 600, 600);
    SetLayer(*state, 1, &SoilTable::userUnitBearing, 600, 600);
    Build(*state);
    for (int j : {1, 10}) {
        EXPECT_NEAR(state->profile.userUnitFriction(j), c.friction, 1e-12);
        EXPECT_NEAR(state->profile.userUnitBearing(j), c.bearing, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Loadings, UserUnitValues,
    ::testing::Values(
        // psf / 1000 = ksf; under tension 600 x 0.7 / 1000 = 0.42 ksf
        UserUnitCase{UnitSystem::English, 0, 0.6, 0.6},
        UserUnitCase{UnitSystem::English, 1, 0.42, 0.6},
        // kPa as read; under tension 600 x 0.7 = 420 kPa
        UserUnitCase{UnitSystem::SI, 0, 600, 600},
        UserUnitCase{UnitSystem::SI, 1, 420, 600}),
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf((p.units == UnitSystem::SI ? "SI" : "English"), "loading", p.loading);
    });

TEST(BuildSegmentProfile, AGivenUndrainedStrengthIsKept) {
    auto state = MakeState(UnitSystem::English, 1.0, 10, {{0, 10, kClay, 100}});
    SetLayer(*state, 1, &SoilTable::shearStrength, 1.5, 1.5);
    SetLayer(*state, 1, &SoilTable::coneResistance, 30000, 30000);
    Build(*state);
    EXPECT_EQ(state->profile.shearStrength(5), 1.5);
}

// ------------------------------------------------------ effective stresses

struct StressCase {
    UnitSystem units;
    double unitWeight1, unitWeight2;  // layers 0-2 and 2-4, 1-unit sublayers
    double stress[4];                 // bottoms
};

class EffectiveStressTest : public ::testing::TestWithParam<StressCase> {};

TEST_P(EffectiveStressTest, AddsEachSublayersWeight) {
    const StressCase& c = GetParam();
    auto state = MakeState(c.units, 1.0, 4, {{0, 2, kClay, c.unitWeight1}, {2, 4, kClay, c.unitWeight2}});
    Build(*state);
    const SegmentProfile& p = state->profile;
    EXPECT_EQ(p.verticalStress(1).top, 0.0);
    for (int j = 1; j <= 4; ++j) {
        EXPECT_NEAR(p.verticalStress(j).bottom, c.stress[j - 1], 1e-12) << j;
        if (j > 1) {
            EXPECT_EQ(p.verticalStress(j).top, p.verticalStress(j - 1).bottom) << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Systems, EffectiveStressTest,
                         ::testing::Values(
                             // lb/ft^3 x ft / 1000: 0.1, 0.2, then 0.05 per ft.
                             StressCase{UnitSystem::English, 100, 50, {0.1, 0.2, 0.25, 0.3}},
                             // kN/m^3 x m = kPa.
                             StressCase{UnitSystem::SI, 20, 10, {20, 40, 50, 60}}),
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf((p.units == UnitSystem::SI ? "SI" : "English"), "unit weights", p.unitWeight1, "and",
                               p.unitWeight2);
    });

TEST(EffectiveStress, UsesTheVerticalThicknessOfABatteredPilesSublayers) {
    auto state = MakeState(UnitSystem::English, 1.0, 4, {{0, 4, kClay, 100}});
    state->pile.batter = 60 * kDegree;  // 0.5-ft sublayers: 0.05 ksf each
    Build(*state);
    EXPECT_NEAR(state->profile.verticalStress(4).bottom, 0.2, 1e-12);
}

// ------------------------------------------- friction angle from blow count

struct FrictionCase {
    const char* what;
    UnitSystem units;
    double unitWeight;  // 12 sublayers of 1 unit
    double frictionAngle;
    double blowCount;
    double expected;  // at sublayer 12
};

class MissingFrictionAngleTest : public ::testing::TestWithParam<FrictionCase> {};

TEST_P(MissingFrictionAngleTest, ComesFromTheBlowCountAtTheBottomStress) {
    const FrictionCase& c = GetParam();
    auto state = MakeState(c.units, 1.0, 12, {{0, 12, kSand, c.unitWeight}});
    SetLayer(*state, 1, &SoilTable::frictionAngle, c.frictionAngle, c.frictionAngle);
    SetLayer(*state, 1, &SoilTable::blowCount, c.blowCount, c.blowCount);
    Build(*state);
    EXPECT_NEAR(state->profile.frictionAngle(12), c.expected, 1e-9) << c.what;
}

// 12 ft at 120 pcf: 1.44 ksf x 1000 / 144 = 10 psi.  For N = 12 at 10 psi:
// c0 = 39.6, c20 = 32.8, r = 36.2; bound 35.5 + 0.25(30.5 - 35.5) = 34.25.
// 12 m at 6.8948 x 10 / 12 kN/m^3: 68.948 kPa / 6.8948 = 10 psi (the factor
// carries its single-precision value, 6.8948001861572266).
INSTANTIATE_TEST_SUITE_P(
    Sublayers, MissingFrictionAngleTest,
    ::testing::Values(FrictionCase{"English", UnitSystem::English, 120, 0, 12, 34.25},
                      FrictionCase{"SI", UnitSystem::SI, 6.8948f * 10.0 / 12, 0, 12, 34.25},
                      FrictionCase{"a given angle stays", UnitSystem::English, 120, 30, 12, 30},
                      FrictionCase{"no blow count: the angle stays 0", UnitSystem::English, 120, 0, 0, 0},
                      FrictionCase{"a negative blow count: 0", UnitSystem::English, 120, 0, -3, 0}),
    testing::NamedBy(&FrictionCase::what));

TEST(MissingFrictionAngle, ClaySublayersUseTheirYieldStressRatio) {
    auto state = MakeState(UnitSystem::English, 1.0, 12, {{0, 12, kClay, 120}});
    SetLayer(*state, 1, &SoilTable::blowCount, 12, 12);
    Build(*state);
    EXPECT_NEAR(state->profile.frictionAngle(12), 34.25, 1e-9);
}

// ------------------------------------------------ critical depth, option 0

struct DiameterCase {
    UnitSystem units;
    double outsideDiameter;  // in / mm
    double frictionAngle;
    double criticalDepth;    // ft / m
};

class CriticalDepthByDensityTest : public ::testing::TestWithParam<DiameterCase> {};

// Uniform sand, 1-unit sublayers, unit weight 100 / 10: the stress grows by
// 0.1 ksf / 10 kPa a sublayer and stops at the critical depth.
TEST_P(CriticalDepthByDensityTest, LimitsTheStressAtTenToTwentyDiameters) {
    const DiameterCase& c = GetParam();
    const double weight = c.units == UnitSystem::English ? 100 : 10;
    const double perUnit = c.units == UnitSystem::English ? 0.1 : 10;
    auto state = MakeState(c.units, 1.0, 60, {{0, 60, kSand, weight}});
    SetLayer(*state, 1, &SoilTable::frictionAngle, c.frictionAngle, c.frictionAngle);
    state->pile.outsideDiameter = c.outsideDiameter;
    Build(*state);
    const SegmentProfile& p = state->profile;
    const int above = static_cast<int>(c.criticalDepth) - 1;  // bottom just above the depth
    EXPECT_NEAR(p.usaceStress(above).bottom, perUnit * above, 1e-9);
    EXPECT_NEAR(p.usaceStress(above + 1).bottom, perUnit * c.criticalDepth, 1e-9);
    EXPECT_NEAR(p.usaceStress(60).bottom, perUnit * c.criticalDepth, 1e-9);
    EXPECT_NEAR(p.usaceStress(60).top, perUnit * c.criticalDepth, 1e-9);
    EXPECT_EQ(p.usaceStress(1).top, 0.0);
    EXPECT_NEAR(p.usaceStress(1).bottom, perUnit, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, CriticalDepthByDensityTest,
    ::testing::Values(DiameterCase{UnitSystem::English, 24, 32, 20},  // 10 x 2 ft
                      DiameterCase{UnitSystem::English, 24, 33, 30},  // 15 x 2 ft from 33
                      DiameterCase{UnitSystem::English, 24, 35, 30},
                      DiameterCase{UnitSystem::English, 24, 36, 40},  // 20 x 2 ft from 36
                      DiameterCase{UnitSystem::English, 24, 38, 40},
                      DiameterCase{UnitSystem::SI, 600, 32, 6},       // 10 x 0.6 m
                      DiameterCase{UnitSystem::SI, 600, 38, 12}),
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf((p.units == UnitSystem::SI ? "SI" : "English"), "diameter", p.outsideDiameter, "angle",
                               p.frictionAngle);
    });

TEST(CriticalDepthByDensity, ClayTakesTheDepthOfTheSandAboveIt) {
    // Sand 32 degrees (20 ft) to 10, clay to 30, sand 38 degrees (40 ft) below;
    // OD 24 in, 100 pcf.
    auto state = MakeState(UnitSystem::English, 1.0, 60,
                           {{0, 10, kSand, 100}, {10, 30, kClay, 100}, {30, 60, kSand, 100}});
    SetLayer(*state, 1, &SoilTable::frictionAngle, 32, 32);
    SetLayer(*state, 3, &SoilTable::frictionAngle, 38, 38);
    state->pile.outsideDiameter = 24;
    Build(*state);
    const SegmentProfile& p = state->profile;
    EXPECT_NEAR(p.usaceStress(25).bottom, 2.0, 1e-9);  // clay, limited at 20 ft
    EXPECT_NEAR(p.usaceStress(35).bottom, 3.5, 1e-9);  // sand above 40 ft: full
    EXPECT_NEAR(p.usaceStress(45).bottom, 4.0, 1e-9);  // limited at 40 ft
}

TEST(CriticalDepthByDensity, ClayAboveAllSandTakesTheDeepestSandsDepth) {
    // No sand above the clay: the first sweep leaves the depth of the sand
    // below, 20 ft, for the clay sublayers.
    auto state = MakeState(UnitSystem::English, 1.0, 60, {{0, 30, kClay, 100}, {30, 60, kSand, 100}});
    SetLayer(*state, 2, &SoilTable::frictionAngle, 32, 32);
    state->pile.outsideDiameter = 24;
    Build(*state);
    EXPECT_NEAR(state->profile.usaceStress(25).bottom, 2.0, 1e-9);
}

// A running critical depth that no sand sublayer below the first ever set was
// taken as a depth of 0, which held every stress below the first sublayer at 0.
struct NoSandCase {
    const char* what;
    std::vector<Layer> layers;  // 100 pcf throughout, 1-ft sublayers to 50 ft
};

class NoSandBelowTheFirstSublayerTest : public ::testing::TestWithParam<NoSandCase> {};

TEST_P(NoSandBelowTheFirstSublayerTest, LimitsNoStress) {
    auto state = MakeState(UnitSystem::English, 1.0, 50, GetParam().layers);
    state->pile.outsideDiameter = 24;
    Build(*state);
    // Full stress: 0.1 ksf per ft.
    for (int j : {2, 30, 50}) {
        EXPECT_NEAR(state->profile.usaceStress(j).bottom, 0.1 * j, 1e-9) << GetParam().what << ", sublayer " << j;
    }
    EXPECT_NEAR(state->profile.usaceStress(30).top, 2.9, 1e-9) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, NoSandBelowTheFirstSublayerTest,
    ::testing::Values(NoSandCase{"clay throughout", {{0, 50, kClay, 100}}},
                      NoSandCase{"clay over silt", {{0, 20, kClay, 100}, {20, 50, kSilt, 100}}},
                      NoSandCase{"sand in the first sublayer only", {{0, 1, kSand, 100}, {1, 50, kSilt, 100}}}),
    testing::NamedBy(&NoSandCase::what));

// ------------------------------------------ critical depth, options 1 and 2

struct OptionCase {
    const char* what;
    UnitSystem units;
    int option;
    double givenDepth;  // as read
    double unitWeight;  // uniform sand of 38 degrees, 1-unit sublayers, OD 24 in / 600 mm
    double foundDepth;  // AnalysisOptions.usaceCriticalDepth after the build
    int probe;          // a sublayer to look at
    double limited;     // its limited bottom stress
};

class CriticalDepthOptionTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(CriticalDepthOptionTest, LimitsAtTheFoundOrGivenDepth) {
    const OptionCase& c = GetParam();
    auto state = MakeState(c.units, 1.0, 50, {{0, 50, kSand, c.unitWeight}});
    SetLayer(*state, 1, &SoilTable::frictionAngle, 38, 38);
    state->pile.outsideDiameter = c.units == UnitSystem::English ? 24 : 600;
    state->options.usaceCriticalDepthOption = c.option;
    state->options.usaceCriticalDepth = c.givenDepth;
    Build(*state);
    EXPECT_NEAR(state->options.usaceCriticalDepth, c.foundDepth, 1e-9) << c.what;
    EXPECT_NEAR(state->profile.usaceStress(c.probe).bottom, c.limited, 1e-9) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Options, CriticalDepthOptionTest,
    ::testing::Values(
        // 100 pcf: 0.1 ksf per ft; the user's 20 ft, not the sand's 40 ft.
        OptionCase{"user depth: shallower sublayer full", UnitSystem::English, 2, 20, 100, 20, 19, 1.9},
        OptionCase{"user depth: sublayer ending on it", UnitSystem::English, 2, 20, 100, 20, 20, 2.0},
        OptionCase{"user depth: deeper sublayer", UnitSystem::English, 2, 20, 100, 20, 45, 2.0},
        // A user depth of 0 or less was taken as a depth: every stress below the
        // first sublayer became 0, or negative.  Now nothing is limited: 4.5 ksf at 45 ft.
        OptionCase{"user depth 0: nothing limited", UnitSystem::English, 2, 0, 100, 0, 45, 4.5},
        OptionCase{"user depth below 0: nothing limited", UnitSystem::English, 2, -5, 100, -5, 45, 4.5},
        // 125 pcf: 0.125 ksf per ft, exact; s(28) = 3.5 is not above 3.5, s(29) = 3.625 is.
        // The 7 read is cleared before the search.  Limited: 3.375 + (29 - 27) x 0.125.
        OptionCase{"stress: exactly 3.5 does not count", UnitSystem::English, 1, 7, 125, 29, 28, 3.5},
        OptionCase{"stress: first sublayer above 3.5", UnitSystem::English, 1, 7, 125, 29, 40, 3.625},
        // 4000 pcf: sublayer 1 is already at 4 ksf but is never considered.
        OptionCase{"stress: sublayer 1 is skipped", UnitSystem::English, 1, 0, 4000, 2, 30, 8},
        // 83.9 kN/m^3: s(2) = 167.8 kPa is above 167.58.
        OptionCase{"stress, SI threshold", UnitSystem::SI, 1, 0, 83.9, 2, 30, 167.8},
        // 50 ft at 60 pcf reaches 3.0 ksf only: no depth found, nothing limited.
        OptionCase{"stress: none above the threshold", UnitSystem::English, 1, 7, 60, 0, 50, 3.0}),
    testing::NamedBy(&OptionCase::what));

TEST(CriticalDepthOption, TheLimitFollowsTheSublayerAboveTheOneHoldingTheDepth) {
    // 100 pcf to 10 ft, 200 pcf below; the user's depth 10.5 ft lies in
    // sublayer 11, so the line of sublayer 10 is continued: 0.9 + 1.5 x 0.1.
    auto state = MakeState(UnitSystem::English, 1.0, 20, {{0, 10, kSand, 100}, {10, 20, kSand, 200}});
    state->options.usaceCriticalDepthOption = 2;
    state->options.usaceCriticalDepth = 10.5;
    Build(*state);
    EXPECT_NEAR(state->profile.usaceStress(10).bottom, 1.0, 1e-9);
    EXPECT_NEAR(state->profile.usaceStress(11).bottom, 1.05, 1e-9);
    EXPECT_NEAR(state->profile.usaceStress(20).bottom, 1.05, 1e-9);
    EXPECT_NEAR(state->profile.usaceStress(11).top, 1.0, 1e-9);
}

// ------------------------------------------------------------- rebuilding

TEST(BuildSegmentProfile, ASecondBuildUndoesWriteBacksAndFindsTheSameDepth) {
    auto state = MakeState(UnitSystem::English, 1.0, 50, {{0, 50, kSand, 125}});
    state->options.usaceCriticalDepthOption = 1;
    Build(*state);
    state->profile.earthPressure(3) = 1.7;
    state->profile.frictionAngle(3) = 31;
    state->profile.verticalStress(3).bottom = 9;
    state->options.usaceCriticalDepth = 3;
    BuildSegmentProfile(*state);
    EXPECT_NEAR(state->profile.earthPressure(3), 0.8, 1e-7);
    EXPECT_EQ(state->profile.frictionAngle(3), 0.0);  // no angle, no blow count
    EXPECT_NEAR(state->profile.verticalStress(3).bottom, 0.375, 1e-12);
    EXPECT_NEAR(state->options.usaceCriticalDepth, 29, 1e-12);
    EXPECT_NEAR(state->profile.usaceStress(40).bottom, 3.625, 1e-9);
}

}  // namespace
}  // namespace quarn
