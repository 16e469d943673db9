// UWA-05 side friction: the effective area ratio of the pile end, the sand
// rule with its depth and stress floors and its tension factor, in both unit
// systems, and its clay rule.
#include "methods/uwa_method.h"

#include <gtest/gtest.h>

#include <cmath>

#include "methods/cone_profile.h"
#include "support/case_names.h"

namespace quarn {
namespace {

using testing::ConeSublayerRow;
using testing::MakeConeState;
using testing::UniformRows;

constexpr int kSlot = 8;
double Tolerance(double expected) { return 1e-6 * std::fabs(expected) + 1e-12; }

struct AreaCase {
    UnitSystem units;
    double outsideDiameter;
    double tipInsideDiameter;
    double expected;
};

class UwaAreaRatio : public ::testing::TestWithParam<AreaCase> {};

TEST_P(UwaAreaRatio, FollowsTheFillingRatioOfTheTipOpening) {
    const AreaCase& c = GetParam();
    auto state = MakeConeState(
        {.units = c.units, .length = 1.0, .outsideDiameter = c.outsideDiameter, .tipInsideDiameter = c.tipInsideDiameter},
        UniformRows(2, {}));
    EXPECT_NEAR(UwaEffectiveAreaRatio(*state), c.expected, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Piles, UwaAreaRatio,
    ::testing::Values(AreaCase{UnitSystem::English, 24.0, 0.0, 1.0},  // closed: IFR = 0
                      AreaCase{UnitSystem::SI, 610.0, 0.0, 1.0},
                      // 1.5 m opening: IFR = 1, Ar = 1 - (1500 / 1600)^2 = 0.12109375
                      AreaCase{UnitSystem::SI, 1600.0, 1500.0, 0.12109375},
                      // beyond 1.5 m IFR stays 1: 1 - (2000 / 2100)^2 = 0.0929705
                      AreaCase{UnitSystem::SI, 2100.0, 2000.0, 0.0929705},
                      // 600 mm in 640 mm: IFR = 0.4^0.2 = 0.8325532, Ar = 1 - IFR x 0.87890625 = 0.2682638
                      AreaCase{UnitSystem::SI, 640.0, 600.0, 0.2682638},
                      // the same pile in inches gives the same ratio
                      AreaCase{UnitSystem::English, 640.0 / 25.4, 600.0 / 25.4, 0.2682638}),
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf((p.units == UnitSystem::SI ? "SI" : "English"), "diameter", p.outsideDiameter,
                               "tip bore", p.tipInsideDiameter);
    });

// English: a closed 24 in pile (Ar = 1) 10 ft long, sand with s'v = 0.4 / 0.5 ksf,
// own q = 150 ksf, phi = 33 (t = tan(28 / 57.2958) = 0.5317092).
//   qc1N = (150 / pa) / sqrt(s'v / pa) = 164.11125 / 146.78556,
//   G = 185 x 150 x qc1N^-0.75 = 605.21436 / 658.03726,
//   dsig = G x 0.0031496063 / 24 = 0.0794245 / 0.0863566
// SI: 914 mm with an 864 mm opening, 30 m long, s'v = 40 / 50 kPa, q = 12000 kPa,
// phi = 33: IFR = 0.576^0.2 = 0.8955390, Ar = 1 - IFR x (864 / 914)^2 = 0.1997612;
//   qc1N = 120 / sqrt(s'v / 100) = 189.73666 / 169.70563, G = 43424.971 / 47215.087,
//   dsig = G x 0.08 / 914 = 3.8008727 / 4.1326115
struct SandCase {
    UnitSystem units;
    int loading;
    int sublayer;
    double top;
    double bottom;
};

class UwaSand : public ::testing::TestWithParam<SandCase> {};

TEST_P(UwaSand, GivesRadialStressPlusDilationTimesInterfaceFriction) {
    const SandCase& c = GetParam();
    const bool english = c.units == UnitSystem::English;
    const ConeSublayerRow row = english
        ? ConeSublayerRow{.stressTop = 0.4, .stressBottom = 0.5, .cone = 150000.0, .frictionAngle = 33.0}
        : ConeSublayerRow{.stressTop = 40.0, .stressBottom = 50.0, .cone = 12000.0, .frictionAngle = 33.0};
    auto state = MakeConeState({.units = c.units, .loading = c.loading, .length = english ? 10.0 : 30.0,
                                .outsideDiameter = english ? 24.0 : 914.0, .tipInsideDiameter = english ? 0.0 : 864.0},
                               UniformRows(32, row));
    UwaSideFriction(*state);
    const TopBottom w = state->side.workingPair(c.sublayer);
    EXPECT_NEAR(w.top, c.top, Tolerance(c.top));
    EXPECT_NEAR(w.bottom, c.bottom, Tolerance(c.bottom));
    EXPECT_EQ(state->results.wallFrictionPair(c.sublayer, kSlot).top, w.top);
    EXPECT_EQ(state->results.wallFrictionPair(c.sublayer, kSlot).bottom, w.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Sublayers, UwaSand,
    ::testing::Values(
        // Sublayer 1: h = 120 in, hD = 5, src = 0.03 x 150 / sqrt(5) = 2.0124612; (src + dsig) x t
        SandCase{UnitSystem::English, 0, 1, 1.1122749, 1.1159607},
        // tension: times 0.75
        SandCase{UnitSystem::English, 1, 1, 0.8342061, 0.8369706},
        // Sublayer 10 (h = 12 in, h/D = 0.5) and 12 (below the tip): hD = 2, src = 4.5 / sqrt(2) = 3.1819805
        SandCase{UnitSystem::English, 0, 10, 1.7341191, 1.7378049},
        SandCase{UnitSystem::English, 0, 12, 1.7341191, 1.7378049},
        // SI sublayer 1: hD = 30000 / 914 = 32.822757, src = 0.03 x 12000 x Ar^0.3 / sqrt(hD) = 38.758622
        SandCase{UnitSystem::SI, 0, 1, 22.629275, 22.805664},
        SandCase{UnitSystem::SI, 1, 1, 16.971956, 17.104248}),
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf((p.units == UnitSystem::SI ? "SI" : "English"), "loading", p.loading, "sublayer",
                               p.sublayer);
    });

TEST(UwaSand, ZeroStressCountsAsAStressRatioOf1e7) {
    // English sublayer 1 as above with s'v,top = 0: qc1N = (150 / pa) / sqrt(1e-7) = 227114.79,
    // G = 185 x 150 x qc1N^-0.75 = 2.66734, dsig = G x 0.0031496063 / 24 = 0.00035004,
    // top = (2.0124612 + 0.00035004) x 0.5317092 = 1.0702303
    auto state = MakeConeState({.length = 10.0},
                               UniformRows(12, {.stressBottom = 0.5, .cone = 150000.0, .frictionAngle = 33.0}));
    UwaSideFriction(*state);
    EXPECT_NEAR(state->side.workingPair(1).top, 1.0702303, Tolerance(1.0702303));
}

TEST(UwaSand, NoConeResistanceGivesNoFriction) {
    for (UnitSystem units : {UnitSystem::English, UnitSystem::SI}) {
        auto state = MakeConeState({.units = units, .length = 10.0, .tipInsideDiameter = 20.0},
                                   UniformRows(12, {.stressTop = 0.4, .stressBottom = 0.5, .frictionAngle = 33.0}));
        UwaSideFriction(*state);
        EXPECT_EQ(state->side.workingPair(2).top, 0.0);
        EXPECT_EQ(state->side.workingPair(2).bottom, 0.0);
    }
}

}  // namespace
}  // namespace quarn
