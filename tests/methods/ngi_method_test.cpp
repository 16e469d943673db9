// NGI-05 side friction: the sand rule with its factors and its SI raise of
// small cone resistances, the three ranges of the clay rule with their
// inside-wall pairs, and the stress floors left for the methods after it.
#include "methods/ngi_method.h"

#include <gtest/gtest.h>

#include <cmath>

#include "methods/cone_profile.h"
#include "support/case_names.h"

namespace quarn {
namespace {

using testing::ConePile;
using testing::ConeSublayerRow;
using testing::MakeConeState;
using testing::UniformRows;

constexpr int kSlot = 5;
double Tolerance(double expected) { return 1e-6 * std::fabs(expected) + 1e-12; }

// --- sand -------------------------------------------------------------------

// English sand sublayer 2 of a 10 ft pile (top 1 ft, r = 1 / 10 = 0.1),
// s'v = 0.12 / 0.24 ksf, own q = 100000 psf = 100 ksf, pa = 2.0885546 ksf.
//   bottom: x = 22 sqrt(pa x 0.24) = 15.575831, Dr = 0.4 ln(100 / x) = 0.7437799,
//           F_Dr = 2.1 x 0.6437799^1.7 = 0.9932828, (0.24 / pa)^0.25 = 0.5822257,
//           tau = pa x F_Dr x 0.5822257 x 0.1 = 0.1207842 per unit of the factors
//   top:    x = 11.013776, Dr = 0.8824094, F_Dr = 1.3837485, (0.12 / pa)^0.25 = 0.4895915,
//           tau = 0.1414936 per unit of the factors
constexpr double kSandBottom = 0.1207842;
constexpr double kSandTop = 0.1414936;
const ConeSublayerRow kEnglishSand{.stressTop = 0.12, .stressBottom = 0.24, .cone = 100000.0};

struct FactorCase {
    UnitSystem units;
    int pileType;
    double tipInsideDiameter;
    int loading;
    double product;  // F_tip x F_load x F_mat
};

class NgiSandFactors : public ::testing::TestWithParam<FactorCase> {};

TEST_P(NgiSandFactors, ScaleTheSandValues) {
    // The factors do not depend on the unit system: the English sublayer above,
    // and the same as an SI sublayer (q = 10000 kPa, s'v = 5 / 20 kPa, where
    //   bottom: x = 22 sqrt(100 x 20) = 983.86991, Dr = 0.4 ln(10000 / x) = 0.9275387,
    //           F_Dr = 1.5221568, (20 / 100)^0.25 = 0.6687403, tau = 10.179276
    //   top:    x = 491.93496, Dr = 1.2047975, F_Dr = 2.4877108, 0.4728708, tau = 11.763658).
    const FactorCase& c = GetParam();
    const bool english = c.units == UnitSystem::English;
    const ConeSublayerRow row = english ? kEnglishSand : ConeSublayerRow{.stressTop = 5.0, .stressBottom = 20.0,
                                                                         .cone = 10000.0};
    auto state = MakeConeState({.units = c.units, .loading = c.loading, .length = 10.0,
                                .tipInsideDiameter = c.tipInsideDiameter, .pileType = c.pileType},
                               UniformRows(12, row));
    NgiSideFriction(*state);
    const double top = (english ? kSandTop : 11.763658) * c.product;
    const double bottom = (english ? kSandBottom : 10.179276) * c.product;
    EXPECT_NEAR(state->side.workingPair(2).top, top, Tolerance(top));
    EXPECT_NEAR(state->side.workingPair(2).bottom, bottom, Tolerance(bottom));
    EXPECT_EQ(state->results.wallFrictionPair(2, kSlot).top, state->side.workingPair(2).top);
    EXPECT_EQ(state->results.wallFrictionPair(2, kSlot).bottom, state->side.workingPair(2).bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Piles, NgiSandFactors,
    ::testing::Values(FactorCase{UnitSystem::English, 1, 0.0, 0, 2.08},     // closed steel, compression: 1.6 x 1.3
                      FactorCase{UnitSystem::English, 1, 0.0, 1, 1.6},      // closed steel, tension
                      FactorCase{UnitSystem::English, 3, 20.0, 0, 1.56},    // open precast, compression: 1.3 x 1.2
                      FactorCase{UnitSystem::English, 2, 20.0, 1, 1.2},     // open timber, tension
                      FactorCase{UnitSystem::English, 1, 20.0, 1, 1.0},     // open steel, tension
                      FactorCase{UnitSystem::English, 1, 5e-6, 1, 1.6},     // below 1e-5 counts as closed
                      FactorCase{UnitSystem::SI, 1, 0.0, 0, 2.08},
                      FactorCase{UnitSystem::SI, 2, 500.0, 0, 1.56},        // open timber, compression
                      FactorCase{UnitSystem::SI, 3, 500.0, 1, 1.2},         // open precast, tension
                      FactorCase{UnitSystem::SI, 1, 500.0, 2, 1.3}),       // any loading but 1 compresses
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf((p.units == UnitSystem::SI ? "SI" : "English"), "pile type", p.pileType, "tip bore",
                               p.tipInsideDiameter, "loading", p.loading);
    });

TEST(NgiSand, FirstSublayerHasNoFriction) {
    auto state = MakeConeState({.length = 10.0}, UniformRows(12, kEnglishSand));
    NgiSideFriction(*state);
    EXPECT_EQ(state->side.workingPair(1).top, 0.0);  // r = 0 / 10
    EXPECT_EQ(state->side.workingPair(1).bottom, 0.0);
}

TEST(NgiSand, NoConeResistanceTakesTheDensityFloor) {
    // English, no own value, no table, N = 0: q = 0 and Dr = 0.200001,
    // F_Dr = 2.1 x 0.100001^1.7 = 0.0419012;
    // bottom = pa x 0.0419012 x 0.5822257 x 0.1 x 1.6 x 1.3 = 0.01059808,
    // top    = pa x 0.0419012 x 0.4895915 x 0.1 x 2.08       = 0.00891189
    auto state = MakeConeState({.length = 10.0}, UniformRows(12, {.stressTop = 0.12, .stressBottom = 0.24}));
    NgiSideFriction(*state);
    EXPECT_NEAR(state->side.workingPair(2).bottom, 0.01059808, Tolerance(0.01059808));
    EXPECT_NEAR(state->side.workingPair(2).top, 0.00891189, Tolerance(0.00891189));
}

TEST(NgiSand, SiRaisesASmallConeResistanceForTheWholeSublayer) {
    // SI, open steel pile in tension (factors 1), sublayer 2 (r = 0.1),
    // s'v = 5 / 20 kPa, own q = 500 kPa:
    //   bottom: x = 983.86991 > 500, so q = 1.01 x = 993.70861; Dr = max(0.20001, 0.4 ln 1.01) = 0.20001,
    //           F_Dr = 2.1 x 0.10001^1.7 = 0.0419076, tau = 100 x 0.0419076 x 0.6687403 x 0.1 = 0.2802532
    //   top:    x = 491.93496 < 993.70861: Dr = 0.4 ln(993.70861 / x) = 0.2812390,
    //           F_Dr = 0.1151455, tau = 100 x 0.1151455 x 0.4728708 x 0.1 = 0.5444897
    //           (with the q of 500 it would have been 0.1981690)
    auto state = MakeConeState({.units = UnitSystem::SI, .loading = 1, .length = 10.0, .tipInsideDiameter = 500.0},
                               UniformRows(12, {.stressTop = 5.0, .stressBottom = 20.0, .cone = 500.0}));
    NgiSideFriction(*state);
    EXPECT_NEAR(state->side.workingPair(2).bottom, 0.2802532, Tolerance(0.2802532));
    EXPECT_NEAR(state->side.workingPair(2).top, 0.5444897, Tolerance(0.5444897));
    EXPECT_EQ(state->profile.coneResistance(2), 500.0);  // the raised q is not kept
}

// Regression: in English alone the top stress of a sand sublayer was raised
// to 1e-8 and written back for the methods after this one.
TEST(NgiSand, LeavesTheSandStressesAsTheyAreInBothUnitSystems) {
    for (UnitSystem units : {UnitSystem::English, UnitSystem::SI}) {
        auto state = MakeConeState({.units = units, .length = 10.0},
                                   UniformRows(12, {.stressTop = 0.0, .stressBottom = 0.24, .cone = 100000.0}));
        NgiSideFriction(*state);
        EXPECT_EQ(state->profile.verticalStress(1).top, 0.0);
        EXPECT_EQ(state->profile.verticalStress(2).top, 0.0);
        EXPECT_EQ(state->profile.verticalStress(2).bottom, 0.24);
        EXPECT_EQ(state->side.workingPair(2).top, 0.0);  // the value uses the stress as read
    }
}

// --- clay -------------------------------------------------------------------

// Clay sublayer 2 with s'v,bot = 1 ksf in English (psi = su) or 50 kPa in SI.
struct ClayCase {
    UnitSystem units;
    double stressBottom;
    double su;
    double sr;
    double plasticIndex;
    double tipInsideDiameter;
    double friction;    // both ends of the working pair
    double insideWall;  // both ends of the wall-friction pair
};

class NgiClay : public ::testing::TestWithParam<ClayCase> {};

TEST_P(NgiClay, GivesItsRangesValues) {
    const ClayCase& c = GetParam();
    for (int loading : {0, 1}) {  // the clay rule ignores the loading
        auto state = MakeConeState(
            {.units = c.units, .loading = loading, .length = 10.0, .tipInsideDiameter = c.tipInsideDiameter},
            UniformRows(12, {.soilType = kClay, .stressTop = 0.3 * c.stressBottom, .stressBottom = c.stressBottom,
                             .shearStrength = c.su, .remoldedStrength = c.sr, .plasticIndex = c.plasticIndex}));
        NgiSideFriction(*state);
        const TopBottom w = state->side.workingPair(2);
        const TopBottom wall = state->results.wallFrictionPair(2, kSlot);
        EXPECT_NEAR(w.top, c.friction, Tolerance(c.friction));
        EXPECT_EQ(w.bottom, w.top);  // both from the bottom stress
        EXPECT_NEAR(wall.top, c.insideWall, Tolerance(c.insideWall));
        EXPECT_EQ(wall.bottom, wall.top);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, NgiClay,
    ::testing::Values(
        // psi = 0.1 < 0.25, PI = 30: 0.08 x 1 x 20^0.3 = 0.1965165, on both walls
        ClayCase{UnitSystem::English, 1.0, 0.1, 0.05, 30.0, 0.0, 0.1965165, 0.1965165},
        // PI = 8 counts as 10.000001 (10 + 2^-20 in single precision): 0.08 x 2^-6 = 0.00125
        ClayCase{UnitSystem::English, 1.0, 0.1, 0.05, 8.0, 0.0, 0.00125, 0.00125},
        // psi = 2 > 1, closed: alpha = 0.5 x 2^-0.3 = 0.4061262; su x alpha = 0.8122524; sr x alpha = 0.2030631
        ClayCase{UnitSystem::English, 1.0, 2.0, 0.5, 30.0, 0.0, 0.8122524, 0.2030631},
        // open: F = 0.8 + 0.2 sqrt(2) = 1.0828427; 2 x F x alpha = 0.8795416; 0.5 x F x alpha = 0.2198854
        ClayCase{UnitSystem::English, 1.0, 2.0, 0.5, 30.0, 20.0, 0.8795416, 0.2198854},
        // psi = 0.25, open (F = 0.9), PI = 30: lb = 0.06 x 18^0.33 = 0.1557368, a1 = 0.32 x 20^0.3 = 0.7860659
        // = alpha; max(lb, 0.25 x 0.9 x a1) = 0.1768648; wall max(lb, 0.9 x a1 x 0.1) = lb
        ClayCase{UnitSystem::English, 1.0, 0.25, 0.1, 30.0, 20.0, 0.1768648, 0.1557368},
        // psi = 1, open (F = 1.0): alpha = a1 + 0.75 (0.5 - a1) / 0.75 = 0.5, max(lb, 0.5) = 0.5
        ClayCase{UnitSystem::English, 1.0, 1.0, 0.1, 30.0, 20.0, 0.5, 0.1557368},
        // psi = 0.5, closed, PI = 40: lb = 0.06 x 28^0.33 = 0.1801828, a1 = 0.32 x 30^0.3 = 0.8877412,
        // alpha = a1 + 0.25 (0.5 x 0.5^-0.3 - a1) / 0.75 = 0.7970182; 0.5 alpha = 0.3985091; wall 0.2 alpha = 0.1594036 -> lb
        ClayCase{UnitSystem::English, 1.0, 0.5, 0.2, 40.0, 0.0, 0.3985091, 0.1801828},
        // PI = 11 counts as 12.000001 in the middle range: lb = 0.06 x (2^-20)^0.33 = 0.000618, a1 = 0.32 x 2^0.3
        // = 0.3939662, alpha = 0.4678349; 0.5 alpha = 0.2339175, wall 0.2 alpha = 0.0935670
        ClayCase{UnitSystem::English, 1.0, 0.5, 0.2, 11.0, 0.0, 0.2339175, 0.0935670},
        // no stress: s'v,bot = 1e-10, psi = 1e10, alpha = 0.5 x 1e-3; 1 x alpha = 0.0005, 0.5 x alpha
        ClayCase{UnitSystem::English, 0.0, 1.0, 0.5, 30.0, 0.0, 0.0005, 0.00025},
        // SI, s'v,bot = 50 kPa, psi = 2, closed: 100 x 0.4061262 = 40.61262, 25 x 0.4061262 = 10.153155
        ClayCase{UnitSystem::SI, 50.0, 100.0, 25.0, 30.0, 0.0, 40.61262, 10.153155},
        // SI, psi = 0.2, open (ignored below 0.25): 0.08 x 50 x 20^0.3 = 9.825824
        ClayCase{UnitSystem::SI, 50.0, 10.0, 5.0, 30.0, 500.0, 9.825824, 9.825824}),
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf((p.units == UnitSystem::SI ? "SI" : "English"), "stress", p.stressBottom, "su", p.su,
                               "sr", p.sr, "PI", p.plasticIndex, "tip bore", p.tipInsideDiameter);
    });

TEST(NgiClay, FloorsTheBottomStressInBothUnitSystems) {
    for (UnitSystem units : {UnitSystem::English, UnitSystem::SI}) {
        auto state = MakeConeState({.units = units, .length = 10.0},
                                   UniformRows(3, {.soilType = kClay, .shearStrength = 1.0, .plasticIndex = 30.0}));
        NgiSideFriction(*state);
        EXPECT_NEAR(state->profile.verticalStress(1).bottom, 1e-10, 1e-17);
        EXPECT_EQ(state->profile.verticalStress(1).top, 0.0);
    }
}

TEST(NgiClay, SiltTakesTheClayRuleAndNothingIsReported) {
    // psi = 0.1, PI = 30: 0.08 x 1 x 20^0.3 = 0.1965165
    auto state = MakeConeState({.length = 10.0}, UniformRows(3, {.soilType = kSilt, .stressTop = 0.5, .stressBottom = 1.0,
                                                                 .shearStrength = 0.1, .plasticIndex = 30.0}));
    state->profile.plasticIndex(3) = -1.0;
    NgiSideFriction(*state);
    EXPECT_NEAR(state->side.workingPair(1).top, 0.1965165, Tolerance(0.1965165));
    EXPECT_TRUE(state->out.report.Collected().empty());
}

}  // namespace
}  // namespace quarn
