// Fugro-04 side friction: the sand rule's compression and tension forms
// around four radii from the tip, in both unit systems, and its clay rule.
#include "methods/fugro_method.h"

#include <gtest/gtest.h>

#include <cmath>

#include "methods/cone_profile.h"
#include "support/case_names.h"

namespace quarn {
namespace {

using testing::ConeSublayerRow;
using testing::MakeConeState;
using testing::UniformRows;

constexpr int kSlot = 7;
double Tolerance(double expected) { return 1e-6 * std::fabs(expected) + 1e-12; }

// English: a closed 24 in pile (R* = 12 in) 10 ft long, sand with
// s'v = 0.4 / 0.5 ksf and own q = 150000 psf = 150 ksf:
//   (s'v / pa)^0.05 = 0.9206842 / 0.9310140, (s'v / pa)^0.15 = 0.7804267 / 0.8069909.
// SI: a 914 mm pile with an 864 mm tip opening (R* = sqrt(22225) = 149.08051 mm)
// 30 m long, s'v = 40 / 50 kPa, q = 12000 kPa:
//   (s'v / 100)^0.05 = 0.9552191 / 0.9659363, (s'v / 100)^0.15 = 0.8715835 / 0.9012505.
struct SandCase {
    UnitSystem units;
    int loading;
    int sublayer;
    double top;
    double bottom;
};

class FugroSand : public ::testing::TestWithParam<SandCase> {};

TEST_P(FugroSand, FollowsItsCompressionAndTensionForms) {
    const SandCase& c = GetParam();
    const bool english = c.units == UnitSystem::English;
    const ConeSublayerRow row = english ? ConeSublayerRow{.stressTop = 0.4, .stressBottom = 0.5, .cone = 150000.0}
                                        : ConeSublayerRow{.stressTop = 40.0, .stressBottom = 50.0, .cone = 12000.0};
    auto state = MakeConeState({.units = c.units, .loading = c.loading, .length = english ? 10.0 : 30.0,
                                .outsideDiameter = english ? 24.0 : 914.0, .tipInsideDiameter = english ? 0.0 : 864.0},
                               UniformRows(32, row));
    FugroSideFriction(*state);
    const TopBottom w = state->side.workingPair(c.sublayer);
    EXPECT_NEAR(w.top, c.top, Tolerance(c.top));
    EXPECT_NEAR(w.bottom, c.bottom, Tolerance(c.bottom));
    EXPECT_EQ(state->results.wallFrictionPair(c.sublayer, kSlot).top, w.top);
    EXPECT_EQ(state->results.wallFrictionPair(c.sublayer, kSlot).bottom, w.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Sublayers, FugroSand,
    ::testing::Values(
        // Sublayer 1: h = 120 in, hR = 10 > 4; 0.08 x 150 x (s'v / pa)^0.05 x 10^-0.9
        SandCase{UnitSystem::English, 0, 1, 1.3908873, 1.4064926},
        // tension: 0.045 x 150 x (s'v / pa)^0.15 x 10^-0.85
        SandCase{UnitSystem::English, 1, 1, 0.7441079, 0.7694358},
        // Sublayer 7: h = 48 in, hR = 4: both forms give 0.08 x 150 x 4^-0.9 = 3.4460951 times 0.9206842 / 0.9310140
        SandCase{UnitSystem::English, 0, 7, 3.1727654, 3.2083627},
        // Sublayer 9: h = 24 in, hR = 2: 0.02 x 150 x 2^0.1 = 3.2153204 times the stress terms
        SandCase{UnitSystem::English, 0, 9, 2.9602948, 2.9935083},
        // tension counts hR = 2 as 4: 0.045 x 150 x 4^-0.85 times 0.7804267 / 0.8069909
        SandCase{UnitSystem::English, 1, 9, 1.6213803, 1.6765689},
        // Sublayer 12, below the tip: h' = 1e-5, hR = 8.3333e-7, 0.02 x 150 x hR^0.1 x the stress terms
        SandCase{UnitSystem::English, 0, 12, 0.6812615, 0.6889050},
        SandCase{UnitSystem::English, 1, 12, 1.6213803, 1.6765689},
        // SI sublayer 1: h = 30000 mm, hR = 201.2335
        SandCase{UnitSystem::SI, 0, 1, 7.7454009, 7.8323016},
        SandCase{UnitSystem::SI, 1, 1, 5.1827164, 5.3591257}),
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf((p.units == UnitSystem::SI ? "SI" : "English"), "loading", p.loading, "sublayer",
                               p.sublayer);
    });

TEST(FugroSand, TakesTheConeResistanceOfTheBlowCount) {
    // No own value, no table, N = 10: q = 10 x 2.8 x 2.0885546 = 58.479528 ksf;
    // sublayer 1 as above (hR = 10): 0.08 x 58.479528 x 10^-0.9 x 0.9206842 / 0.9310140
    auto state = MakeConeState({.length = 10.0}, UniformRows(12, {.stressTop = 0.4, .stressBottom = 0.5, .blowCount = 10.0}));
    FugroSideFriction(*state);
    EXPECT_NEAR(state->side.workingPair(1).top, 0.5422562, Tolerance(0.5422562));
    EXPECT_NEAR(state->side.workingPair(1).bottom, 0.5483402, Tolerance(0.5483402));
}

}  // namespace
}  // namespace quarn
