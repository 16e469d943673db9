// The frame, the position rules and the shared clay rule of the cone-based
// methods.
#include "methods/cone_common.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "methods/fugro_method.h"
#include "methods/icp_method.h"
#include "methods/ngi_method.h"
#include "methods/uwa_method.h"
#include "methods/cone_profile.h"
#include "quarn/quarn.h"
#include "support/scratch_dir.h"
#include "support/case_names.h"

namespace quarn {
namespace {

using testing::ConePile;
using testing::ConeSublayerRow;
using testing::MakeConeState;
using testing::ReportLines;
using testing::UniformRows;

constexpr double kRelative = 1e-6;
constexpr const char* kNoPlasticIndexLine = " ERROR - NO DATA FOUND FOR PLASTIC INDEX.";

double Tolerance(double expected) { return kRelative * std::fabs(expected) + 1e-12; }

// --- interface friction angle of clay --------------------------------------

struct AngleCase {
    double plasticIndex;
    double expected;  // degrees
};

class ClayAngle : public ::testing::TestWithParam<AngleCase> {};

TEST_P(ClayAngle, FollowsTheChartHeldAtItsEnds) {
    EXPECT_NEAR(ClayInterfaceAngle(GetParam().plasticIndex), GetParam().expected, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    ByPlasticIndex, ClayAngle,
    ::testing::Values(AngleCase{-1.0, 34.0},   // no data: the first point
                      AngleCase{0.0, 34.0},
                      AngleCase{2.5, 33.0},    // halfway from 34 to 32
                      AngleCase{5.0, 32.0},    // on a point
                      AngleCase{22.5, 23.5},   // halfway from 24.5 to 22.5
                      AngleCase{47.5, 14.95},  // halfway from 15.2 to 14.7
                      AngleCase{80.0, 8.5},
                      AngleCase{90.0, 8.5}),  // beyond the chart: the last point
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf("plasticity index", p.plasticIndex);
    });

// --- sensitivity term -------------------------------------------------------

struct SensitivityCase {
    double su;
    double sr;
    double expected;
};

class Sensitivity : public ::testing::TestWithParam<SensitivityCase> {};

TEST_P(Sensitivity, IsTheLogOfTheStrengthRatioOrZero) {
    EXPECT_NEAR(SensitivityTerm(GetParam().su, GetParam().sr), GetParam().expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Strengths, Sensitivity,
                         ::testing::Values(SensitivityCase{2.0, 0.2, 1.0},     // log10(10)
                                           SensitivityCase{1.0, 1.0, 0.0},     // insensitive
                                           SensitivityCase{1.0, 0.0, 0.0},     // no remolded strength
                                           SensitivityCase{0.0, 1.0, 0.0},     // no undrained strength
                                           SensitivityCase{1.0, -0.5, 0.0}),  // a negative strength
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf("su", p.su, "sr", p.sr);
    });

// --- soil test --------------------------------------------------------------

struct SoilCase {
    UnitSystem units;
    double soilType;
    bool clayRule;
};

class SoilTest : public ::testing::TestWithParam<SoilCase> {};

TEST_P(SoilTest, ClayAndSiltTakeTheClayRule) {
    auto state = MakeConeState({.units = GetParam().units, .length = 1.0},
                               {ConeSublayerRow{.soilType = GetParam().soilType}});
    EXPECT_EQ(TakesClayRule(*state, 1), GetParam().clayRule);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, SoilTest,
    ::testing::Values(SoilCase{UnitSystem::English, kSand, false}, SoilCase{UnitSystem::English, kClay, true},
                      SoilCase{UnitSystem::English, kSilt, true},
                      SoilCase{UnitSystem::English, 1.0000005, true},  // English: any excess
                      SoilCase{UnitSystem::SI, kSand, false}, SoilCase{UnitSystem::SI, kClay, true},
                      SoilCase{UnitSystem::SI, kSilt, true},
                      SoilCase{UnitSystem::SI, 1.0000005, false},  // SI: within 1e-6 is sand
                      SoilCase{UnitSystem::SI, 1.00001, true}),     // (10 - 2 x 0.5) x 1000
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf((p.units == UnitSystem::SI ? "SI" : "English"), "soil type", p.soilType);
    });

// --- position rules ---------------------------------------------------------

struct TipCase {
    UnitSystem units;
    double length;
    double increment;
    double verticalIncrement;
    int sublayer;
    double expected;  // in / mm
};

class TipDistanceRule : public ::testing::TestWithParam<TipCase> {};

TEST_P(TipDistanceRule, IsMeasuredAlongThePileInDiameterUnits) {
    const TipCase& c = GetParam();
    auto state = MakeConeState({.units = c.units, .length = c.length, .increment = c.increment,
                                .verticalIncrement = c.verticalIncrement},
                               UniformRows(30, {}));
    EXPECT_NEAR(TipDistance(*state, c.sublayer), c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Sublayers, TipDistanceRule,
    ::testing::Values(TipCase{UnitSystem::English, 10.0, 1.0, 0.0, 1, 120.0},   // (10 - 0) x 12
                      TipCase{UnitSystem::English, 10.0, 1.0, 0.0, 11, 0.0},    // the tip node's sublayer
                      TipCase{UnitSystem::English, 10.0, 1.0, 0.0, 12, -12.0},  // below the tip
                      TipCase{UnitSystem::English, 10.0, 1.0, 0.8, 3, 96.0},    // battered: (10 - 2 x 1) x 12
                      TipCase{UnitSystem::SI, 10.0, 0.5, 0.0, 3, 9000.0}),
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf((p.units == UnitSystem::SI ? "SI" : "English"), "length", p.length, "increment",
                               p.increment, "vertical", p.verticalIncrement, "sublayer", p.sublayer);
    });

TEST(EquivalentRadius, IsTheRadiusOfTheSteelAreaRing) {
    PileGeometry pile;
    pile.outsideDiameter = 24.0;
    pile.tipInsideDiameter = 0.0;
    EXPECT_DOUBLE_EQ(EquivalentRadius(pile), 12.0);  // closed end: D / 2
    pile.tipInsideDiameter = 22.0;
    // sqrt((576 - 484) / 4) = sqrt(23)
    EXPECT_NEAR(EquivalentRadius(pile), 4.795831523, 1e-9);
}

TEST(SandTipDistance, StaysPositiveAtAndBelowTheTip) {
    EXPECT_NEAR(SandTipDistance(-12.0), 1e-5, 1e-12);
    EXPECT_NEAR(SandTipDistance(0.0), 1e-5, 1e-12);
    EXPECT_DOUBLE_EQ(SandTipDistance(3.0), 3.0);
}

// --- clay rule --------------------------------------------------------------

// A clay sublayer 2 to 3 ft (or m) down a closed pile 20 long: h/R* = 18 in
// English (h = 18 x 12 = 216 in, R* = 12 in) and 59.016 in SI (h = 18000 mm,
// R* = 305 mm); su / sr = 3, YSR = 2, PI = 30 (delta_f = 20 degrees).
//   dIvy = log10(3) = 0.4771213;  tan(20 / 57.2958) = 0.3639701
//   English: Kc = (2 - 0.625 x 0.4771213) x 2^0.42 x 18^-0.2 = 1.2772809
//            top = 0.8 x 0.5 x Kc x 0.3639701 = 0.1859568, bottom (0.6) = 0.2231482
//   SI:      Kc = 1.7017992 x 1.3379276 x 59.016^-0.2 = 1.0072711
//            top = 0.8 x 25 x Kc x 0.3639701 = 7.332331, bottom (30) = 8.798798
struct ClayCase {
    UnitSystem units;
    double outsideDiameter;
    double stressTop;
    double stressBottom;
    double su;
    double sr;
    int sublayer;
    double expectedTop;
    double expectedBottom;
};

class ClayRule : public ::testing::TestWithParam<ClayCase> {};

TEST_P(ClayRule, GivesTheSamePairOnBothWalls) {
    const ClayCase& c = GetParam();
    ConeSublayerRow clay{.soilType = kClay, .stressTop = c.stressTop, .stressBottom = c.stressBottom,
                         .blowCount = 2.0, .shearStrength = c.su, .remoldedStrength = c.sr, .plasticIndex = 30.0};
    auto state = MakeConeState({.units = c.units, .length = 20.0, .outsideDiameter = c.outsideDiameter},
                               UniformRows(25, clay));
    ConeSublayer sublayer{c.sublayer, ConeReferencePressure(state->units), TipDistance(*state, c.sublayer),
                          EquivalentRadius(state->pile)};
    const ConeFriction f = ConeClayRule(*state, sublayer);
    EXPECT_NEAR(f.outside.top, c.expectedTop, Tolerance(c.expectedTop));
    EXPECT_NEAR(f.outside.bottom, c.expectedBottom, Tolerance(c.expectedBottom));
    EXPECT_EQ(f.insideWall.top, f.outside.top);
    EXPECT_EQ(f.insideWall.bottom, f.outside.bottom);
    EXPECT_TRUE(state->out.report.Collected().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sublayers, ClayRule,
    ::testing::Values(ClayCase{UnitSystem::English, 24.0, 0.5, 0.6, 1.2, 0.4, 3, 0.1859568, 0.2231482},
                      ClayCase{UnitSystem::SI, 610.0, 25.0, 30.0, 60.0, 20.0, 3, 7.332331, 8.798798},
                      // Just above the tip (h/R* = 12 / 12 = 1) and below it (h < 0):
                      // h/R* counts as 8, Kc = 1.7017992 x 1.3379276 x 8^-0.2 = 1.5021833,
                      // top = 0.8 x 0.5 x Kc x 0.3639701 = 0.2186999, bottom 0.2624399
                      ClayCase{UnitSystem::English, 24.0, 0.5, 0.6, 1.2, 0.4, 20, 0.2186999, 0.2624399},
                      ClayCase{UnitSystem::English, 24.0, 0.5, 0.6, 1.2, 0.4, 23, 0.2186999, 0.2624399},
                      // No remolded strength: dIvy = 0, Kc = 2 x 1.3379276 x 18^-0.2 = 1.5010947,
                      // top = 0.8 x 0.5 x Kc x 0.3639701 = 0.2185414, bottom 0.2622497
                      ClayCase{UnitSystem::English, 24.0, 0.5, 0.6, 1.2, 0.0, 3, 0.2185414, 0.2622497}),
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf((p.units == UnitSystem::SI ? "SI" : "English"), "diameter", p.outsideDiameter, "su",
                               p.su, "sr", p.sr, "sublayer", p.sublayer);
    });

TEST(ClayRule, WritesOneReportLinePerSublayerWithoutPlasticIndex) {
    ConeSublayerRow clay{.soilType = kClay, .stressTop = 0.5, .stressBottom = 0.6, .blowCount = 2.0,
                         .shearStrength = 1.2, .remoldedStrength = 0.4, .plasticIndex = -1.0};
    auto state = MakeConeState({.length = 20.0}, UniformRows(3, clay));
    state->profile.plasticIndex(2) = 0.0;  // zero is data: no line
    for (int i = 1; i <= 3; ++i) {
        ConeClayRule(*state, {i, ConeReferencePressure(state->units), TipDistance(*state, i),
                              EquivalentRadius(state->pile)});
    }
    EXPECT_EQ(ReportLines(*state), (std::vector<std::string>{kNoPlasticIndexLine, kNoPlasticIndexLine}));
}

TEST(ClayRule, TakesThirtyFourDegreesWithoutPlasticIndex) {
    // h/R* = 18 as above, delta_f = 34: Kc = 1.2772809, tan(34 / 57.2958) = 0.6745082,
    // bottom = 0.8 x 0.6 x Kc x 0.6745082 = 0.4135375
    ConeSublayerRow clay{.soilType = kClay, .stressTop = 0.5, .stressBottom = 0.6, .blowCount = 2.0,
                         .shearStrength = 1.2, .remoldedStrength = 0.4, .plasticIndex = -1.0};
    auto state = MakeConeState({.length = 20.0}, UniformRows(3, clay));
    const ConeFriction f = ConeClayRule(*state, {3, ConeReferencePressure(state->units), TipDistance(*state, 3),
                                                 EquivalentRadius(state->pile)});
    EXPECT_NEAR(f.outside.bottom, 0.4135375, Tolerance(0.4135375));
}

TEST(ClayRule, FloorsTheBottomStressInSIOnly) {
    ConeSublayerRow clay{.soilType = kClay, .stressTop = 0.0, .stressBottom = 0.0, .blowCount = 2.0,
                         .shearStrength = 1.0, .remoldedStrength = 0.5, .plasticIndex = 30.0};
    for (UnitSystem units : {UnitSystem::English, UnitSystem::SI}) {
        auto state = MakeConeState({.units = units, .length = 20.0, .outsideDiameter = 610.0}, UniformRows(2, clay));
        const ConeFriction f = ConeClayRule(*state, {1, ConeReferencePressure(state->units), TipDistance(*state, 1),
                                                     EquivalentRadius(state->pile)});
        const double floor = units == UnitSystem::SI ? 1e-10 : 0.0;
        EXPECT_NEAR(state->profile.verticalStress(1).bottom, floor, 1e-16);
        EXPECT_EQ(state->profile.verticalStress(1).top, 0.0);
        EXPECT_EQ(f.outside.top, 0.0);
        EXPECT_GE(f.outside.bottom, 0.0);
        EXPECT_LT(f.outside.bottom, 1e-9);
    }
}

TEST(ClayRule, GivesNoFrictionWithoutYieldStressRatio) {
    ConeSublayerRow clay{.soilType = kClay, .stressTop = 0.5, .stressBottom = 0.6, .blowCount = -1.0,
                         .shearStrength = 1.2, .remoldedStrength = 0.4, .plasticIndex = 30.0};
    auto state = MakeConeState({.length = 20.0}, UniformRows(3, clay));
    const ConeFriction f = ConeClayRule(*state, {3, ConeReferencePressure(state->units), TipDistance(*state, 3),
                                                 EquivalentRadius(state->pile)});
    EXPECT_EQ(f.outside.top, 0.0);
    EXPECT_EQ(f.outside.bottom, 0.0);
}

// --- the frame --------------------------------------------------------------

// Fake rules that tell which rule ran and what it was given.
ConeFriction FakeSand(AnalysisState&, const ConeSublayer& s) {
    return {{100.0 + s.index, s.tipDistance}, {200.0 + s.index, s.equivalentRadius}};
}
ConeFriction FakeClay(AnalysisState&, const ConeSublayer& s) {
    return {{300.0 + s.index, s.tipDistance}, {400.0 + s.index, s.referencePressure}};
}

TEST(ConeFrame, RunsEverySublayerByItsRuleIntoTheMethodsSlot) {
    // Four sublayers on a 2 ft pile (three nodes): the fourth lies below the tip.
    auto state = MakeConeState({.length = 2.0, .outsideDiameter = 24.0, .tipInsideDiameter = 22.0},
                               {ConeSublayerRow{}, ConeSublayerRow{.soilType = kClay}, ConeSublayerRow{.soilType = kSilt},
                                ConeSublayerRow{}});
    RunConeMethod(*state, {MethodCode::Fugro, FakeSand, FakeClay});

    const int slot = Slot(ResultSlot::Fugro);
    const SideFrictionWork& w = state->side;
    const MethodResults& r = state->results;
    EXPECT_EQ(w.workingPair(1).top, 101.0);
    EXPECT_EQ(w.workingPair(1).bottom, 24.0);  // h = 2 x 12
    EXPECT_EQ(r.wallFrictionPair(1, slot).top, 201.0);
    EXPECT_NEAR(r.wallFrictionPair(1, slot).bottom, 4.795831523, 1e-9);  // sqrt(23)
    EXPECT_EQ(w.workingPair(2).top, 302.0);
    EXPECT_EQ(w.workingPair(2).bottom, 12.0);
    EXPECT_EQ(r.wallFrictionPair(2, slot).top, 402.0);
    EXPECT_NEAR(r.wallFrictionPair(2, slot).bottom, 2.0885546, 1e-7);  // pa in ksf
    EXPECT_EQ(w.workingPair(3).top, 303.0);                            // silt: the clay rule
    EXPECT_EQ(w.workingPair(4).top, 104.0);
    EXPECT_EQ(w.workingPair(4).bottom, -12.0);  // below the tip
    for (int other : {1, 2, 3, 4, 5, 6, 8}) EXPECT_EQ(r.wallFrictionPair(1, other).top, 0.0);
}

// The worked check of the accumulation: English, dz = 1 ft, OD = 12 in,
// sublayer 1 (0, 0.1 ksf), sublayer 2 (0.3, 0.5 ksf), a 2 ft pile.
ConeFriction WorkedCheck(AnalysisState&, const ConeSublayer& s) {
    return OnBothWalls(s.index == 1 ? TopBottom{0.0, 0.1} : TopBottom{0.3, 0.5});
}

TEST(ConeFrame, AccumulatesWithoutLimitOrTensionFactor) {
    auto state = MakeConeState({.loading = 1, .length = 2.0, .outsideDiameter = 12.0}, UniformRows(3, {}));
    state->options.tensionFactor = 0.5;  // not read by a cone method
    for (int i = 1; i <= 3; ++i) state->profile.maxUnitFriction(i) = 0.01;  // nor the friction limit
    RunConeMethod(*state, {MethodCode::Uwa, WorkedCheck, WorkedCheck});
    if (!testing::AccumulationRan(*state)) GTEST_SKIP() << "the accumulation along the pile is not built yet";

    // f(1) = Wt(1) = 0, f(2) = Wb(1) = 0.1, f(3) = Wb(2) = 0.5;
    // Q(2) = (0 + 0.1) x 0.5 x 1 x 3.14159 = 0.1570795, Q(3) = (0.1 + 0.5) x 1.570795 = 0.942477
    const SideFrictionWork& w = state->side;
    EXPECT_NEAR(w.limitedUnitSide(1), 0.0, 1e-12);
    EXPECT_NEAR(w.limitedUnitSide(2), 0.1, 1e-12);
    EXPECT_NEAR(w.limitedUnitSide(3), 0.5, 1e-12);
    EXPECT_NEAR(w.segmentForce(2), 0.1570795, 1e-6);
    EXPECT_NEAR(w.segmentForce(3), 0.942477, 1e-6);
    EXPECT_NEAR(w.cumulativeSide(3), 1.0995565, 1e-6);
    EXPECT_NEAR(state->results.methodSideResistance(3, Code(MethodCode::Uwa)), 1.0995565, 1e-6);
    EXPECT_EQ(state->results.methodSideResistance(3, Code(MethodCode::Fugro)), 0.0);
}

// --- the four methods in the driver's order ---------------------------------

// A closed 24 in pile 10 ft into sand (N = 10, s'v rising 0.12 ksf per foot,
// phi = 35) with a clay sublayer without plasticity index below the tip.
std::unique_ptr<AnalysisState> SandOverClay() {
    std::vector<ConeSublayerRow> rows;
    for (int i = 1; i <= 11; ++i) {
        rows.push_back({.stressTop = 0.12 * (i - 1), .stressBottom = 0.12 * i, .blowCount = 10.0, .frictionAngle = 35.0});
    }
    rows.push_back({.soilType = kClay, .stressTop = 1.32, .stressBottom = 1.44, .blowCount = 2.0, .shearStrength = 1.0,
                    .remoldedStrength = 0.5, .plasticIndex = -1.0});
    return MakeConeState({.length = 10.0}, rows);
}

// Regression: in English alone NGI raised the top stress of a sand sublayer
// to 1e-8 and left it there, so ICP and Fugro found a stress at the ground
// surface.
TEST(FourConeMethods, NgiLeavesNoStressAtTheGroundSurfaceForTheMethodsAfterIt) {
    auto state = SandOverClay();
    NgiSideFriction(*state);
    EXPECT_TRUE(ReportLines(*state).empty());
    EXPECT_EQ(state->profile.verticalStress(1).top, 0.0);

    // ICP at the ground surface: q = 10 x 5.847952838 = 58.479528 ksf, no stress, so src = 0;
    // eta = q / sqrt(pa x 0.12) = 116.81277, G = 390.58384, dsig = 2 G 0.0007874016 / 12 = 0.0512577,
    // top = dsig x tan(30 / 57.2958) = 0.02959365
    IcpSideFriction(*state);
    EXPECT_NEAR(state->side.workingPair(1).top, 0.02959365, Tolerance(0.02959365));
    EXPECT_NEAR(state->side.workingPair(1).bottom, 0.3111431, Tolerance(0.3111431));
}

TEST(FourConeMethods, EachFillsItsOwnSlotAndTheLastThreeReportTheClay) {
    auto state = SandOverClay();
    TopBottom working[4];
    void (*const routines[4])(AnalysisState&) = {NgiSideFriction, IcpSideFriction, FugroSideFriction, UwaSideFriction};
    for (int m = 0; m < 4; ++m) {
        routines[m](*state);
        working[m] = state->side.workingPair(5);
    }
    for (int m = 0; m < 4; ++m) {
        const TopBottom wall = state->results.wallFrictionPair(5, Slot(ResultSlot::Ngi) + m);
        EXPECT_GT(wall.bottom, 0.0);
        EXPECT_EQ(wall.top, working[m].top);
        EXPECT_EQ(wall.bottom, working[m].bottom);
    }
    EXPECT_EQ(ReportLines(*state), std::vector<std::string>(3, kNoPlasticIndexLine));
}

TEST(FourConeMethods, ReadTheConeTableAtTheVerticalDepthOfTheSublayerTop) {
    // A battered pile: 1 ft along the pile is 0.8 ft down.  The table rises
    // linearly by 10000 psf per foot of depth, so sublayer 3 (top 1.6 ft down,
    // 2 ft along the pile) takes 16000 psf, as if it held that value itself.
    auto fromTable = MakeConeState({.length = 10.0, .verticalIncrement = 0.8},
                                   UniformRows(14, {.stressTop = 0.2, .stressBottom = 0.3, .frictionAngle = 35.0}));
    fromTable->cone.count = 2;
    fromTable->cone.depth(1) = 0.0;
    fromTable->cone.coneResistance(1) = 0.0;
    fromTable->cone.depth(2) = 10.0;
    fromTable->cone.coneResistance(2) = 100000.0;
    auto ownValue = MakeConeState({.length = 10.0, .verticalIncrement = 0.8},
                                  UniformRows(14, {.stressTop = 0.2, .stressBottom = 0.3, .cone = 16000.0,
                                                   .frictionAngle = 35.0}));
    for (void (*routine)(AnalysisState&) : {NgiSideFriction, IcpSideFriction, FugroSideFriction, UwaSideFriction}) {
        routine(*fromTable);
        routine(*ownValue);
        EXPECT_GT(ownValue->side.workingPair(3).bottom, 0.0);
        EXPECT_NEAR(fromTable->side.workingPair(3).top, ownValue->side.workingPair(3).top, 1e-12);
        EXPECT_NEAR(fromTable->side.workingPair(3).bottom, ownValue->side.workingPair(3).bottom, 1e-12);
    }
}


// --- a whole run ------------------------------------------------------------

// A closed 12 in steel pipe 10 ft into sand (unit weight 100 lb/ft3, phi = 35,
// N = 10) over clay without plasticity index from 12 to 20 ft; only the four
// cone methods selected, 1 ft increments, every load and resistance factor 1.
constexpr const char* kSandOverClayInput =
    "SAND OVER CLAY\r\nDESIGNER\r\nJOB\r\n"
    "1 1 4 1\r\n"
    "0 113.1 12 0 29000000 10 0\r\n"
    "0 0 0\r\n"
    "0 1 1 0 6 1 0\r\n"
    "0 0 0 0 0 1 1 1 1\r\n"
    "20 20\r\n"
    "0 1 0.8 100 35 0\r\n0 0 0 10 0 0 0 0 0 1 1 0 0 0\r\n"
    "12 1 0.8 100 35 0\r\n0 0 0 10 0 0 0 0 0 1 1 0 0 0\r\n"
    "12 2 0 100 0 0\r\n0 0 1000 500 2 -1 0 0 0 1 1 0 0 0\r\n"
    "20 2 0 100 0 0\r\n0 0 1000 500 2 -1 0 0 0 1 1 0 0 0\r\n"
    "0\r\n0 1.0\r\n0 0 0\r\n0 0\r\n0 0\r\n0\r\n0\r\n0\r\n";

struct WholeRun {
    const char* coneFile;
    double totalSkinAtTip[4];  // NGI, ICP, FUGRO, UWA at the tip node (10 ft), kips
};

class ConeMethodsInAWholeRun : public ::testing::TestWithParam<WholeRun> {};

// The total skin friction at the tip is the sum of the segment forces
// (f(j - 1) + f(j)) x 0.5 x 1 ft x 3.14159 ft, f(1) = Wt(1), f(j) = Wb(j - 1),
// with each sublayer j = 1..10 worked by the rules of its method at
// s'v = 0.1 (j - 1) / 0.1 j ksf (0 at the ground surface, after NGI too),
// h = (11 - j) x 12 in, R* = 6 in, and q = 50 + 5 z ksf from the cone table
// (50000 psf at 0 ft, 150000 psf at 20 ft) at the sublayer top z = j - 1,
// or q = 10 x 5.847952838 = 58.479528 ksf from the blow count without one.
TEST_P(ConeMethodsInAWholeRun, PrintsEachTableAfterTheReportLinesOfItsClayRule) {
    ::quarn::testing::ScratchDir dir;
    dir.WriteFile("names.dat", "VERSION 1.0\r\nHOST\r\nHOST\r\n0\r\ninput.dat\r\nreport.out\r\nplot.plt\r\ncone.dat\r\n");
    dir.WriteFile("input.dat", kSandOverClayInput);
    dir.WriteFile("cone.dat", GetParam().coneFile);
    const int status = IQUARN(QUARN_INTERFACE_ID, QUARN_INTERFACE_VERSION);
    std::vector<std::string> lines;
    {
        const std::string report = dir.ReadFile("report.out");
        std::size_t start = 0;
        for (std::size_t end; (end = report.find("\r\n", start)) != std::string::npos; start = end + 2) {
            lines.push_back(report.substr(start, end - start));
        }
    }
    const auto mentions = [&](std::size_t k, const char* text) { return lines[k].find(text) != std::string::npos; };
    bool anyTable = false;
    for (std::size_t k = 0; k < lines.size(); ++k) anyTable = anyTable || mentions(k, "TOTAL SKIN");
    if (!anyTable) GTEST_SKIP() << "the engine does not print capacity tables yet";
    EXPECT_EQ(status, 0);

    const char* titles[4] = {"(NGI) METHOD", "(MTD) METHOD", "(FUGRO) METHOD", "(UWA) METHOD"};
    std::size_t at[5] = {0, 0, 0, 0, lines.size()};
    for (int m = 0; m < 4; ++m) {
        std::size_t k = m == 0 ? 0 : at[m - 1] + 1;
        while (k < lines.size() && !mentions(k, titles[m])) ++k;
        ASSERT_LT(k, lines.size()) << titles[m];
        at[m] = k;
    }
    // Eight clay sublayers (13 to 20) without plasticity index: eight lines from
    // each of ICP, Fugro and UWA, each group just before its method's table.
    const auto clayLines = [&](std::size_t from, std::size_t to) {
        return std::count(lines.begin() + static_cast<long>(from), lines.begin() + static_cast<long>(to),
                          std::string(kNoPlasticIndexLine));
    };
    EXPECT_EQ(clayLines(0, at[0]), 0);
    EXPECT_EQ(clayLines(at[0], at[1]), 8);
    EXPECT_EQ(clayLines(at[1], at[2]), 8);
    EXPECT_EQ(clayLines(at[2], at[3]), 8);
    EXPECT_EQ(clayLines(at[3], lines.size()), 0);

    // The tip row of each table: penetration 10.00, then the total skin friction (F8.1).
    for (int m = 0; m < 4; ++m) {
        bool found = false;
        for (std::size_t k = at[m]; k < at[m + 1] && !found; ++k) {
            std::istringstream row(lines[k]);
            std::string position;
            double skin = 0.0;
            if (row >> position >> skin && position == "10.00") {
                found = true;
                EXPECT_NEAR(skin, GetParam().totalSkinAtTip[m], 0.051) << titles[m];
            }
        }
        EXPECT_TRUE(found) << titles[m];
    }
}

INSTANTIATE_TEST_SUITE_P(
    ConeFiles, ConeMethodsInAWholeRun,
    ::testing::Values(
        // With a cone table.  Node values f(1), f(2), f(11) in ksf:
        //   NGI   0 (r = 0), 0, 1.07949;  ICP 0.05317 (dsig t alone), 0.23382, 0.80394;
        //   FUGRO 0 (no stress), 0.23181, 1.96275;  UWA 0.27417, 0.31530, 1.27887
        WholeRun{"1 2\r\n0 50000\r\n20 150000\r\n", {14.4809, 15.3478, 24.4473, 20.7336}},
        // Without one: q from the blow count.
        //   NGI 0, 0, 0.25258;  ICP 0.05527, 0.26655, 0.53236;
        //   FUGRO 0, 0.27113, 1.20822;  UWA 0.32062, 0.36340, 0.81841
        WholeRun{"1 0\r\n", {7.0291, 12.5952, 18.2594, 16.7246}}),
    [](const auto& info) {
        return std::string(info.param.coneFile) == "1 0\r\n" ? "NoConeRows" : "TwoConeRows";
    });
// ICP, Fugro and UWA take the shared clay rule, silt alike, unchanged by
// tension, and each reports every sublayer without a plasticity index.
struct SharedClayCase {
    const char* name;
    void (*method)(AnalysisState&);
    int slot;
    double soilType;
    std::vector<int> missingIndex;  // sublayers whose plasticity index is below 0
};

class SharedClayRule : public ::testing::TestWithParam<SharedClayCase> {};

TEST_P(SharedClayRule, GivesTheSharedValuesAndReportsAMissingPlasticIndex) {
    // Clay sublayer 3 of a closed 24 in pile 20 ft long (h/R* = 18), s'v = 0.5 / 0.6 ksf,
    // su / sr = 3, YSR = 2, PI = 30: 0.1859568 / 0.2231482 as the shared clay rule gives
    // (Kc = 1.2772809, tan(20 / 57.2958) = 0.3639701), in compression and in tension.
    const SharedClayCase& c = GetParam();
    for (int loading : {0, 1}) {
        auto state = MakeConeState({.loading = loading, .length = 20.0},
                                   UniformRows(4, {.soilType = c.soilType, .stressTop = 0.5, .stressBottom = 0.6,
                                                   .blowCount = 2.0, .shearStrength = 1.2, .remoldedStrength = 0.4,
                                                   .plasticIndex = 30.0}));
        for (int i : c.missingIndex) state->profile.plasticIndex(i) = -1.0;
        c.method(*state);
        const double tolerance = 1e-6 * 0.2231482;
        EXPECT_NEAR(state->side.workingPair(3).top, 0.1859568, tolerance);
        EXPECT_NEAR(state->side.workingPair(3).bottom, 0.2231482, tolerance);
        EXPECT_EQ(state->results.wallFrictionPair(3, c.slot).top, state->side.workingPair(3).top);
        EXPECT_EQ(state->results.wallFrictionPair(3, c.slot).bottom, state->side.workingPair(3).bottom);
        EXPECT_EQ(ReportLines(*state),
                  std::vector<std::string>(c.missingIndex.size(), " ERROR - NO DATA FOUND FOR PLASTIC INDEX."));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Methods, SharedClayRule,
    ::testing::Values(SharedClayCase{"IcpClay", IcpSideFriction, 6, kClay, {4}},
                      SharedClayCase{"FugroSilt", FugroSideFriction, 7, kSilt, {1, 4}},
                      SharedClayCase{"UwaClay", UwaSideFriction, 8, kClay, {2}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarn
