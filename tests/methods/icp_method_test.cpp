// ICP-05 side friction: the sand rule with its depth floor, dilation term and
// tension factors in both unit systems, and the shared clay rule with its
// report line.
#include "methods/icp_method.h"

#include <gtest/gtest.h>

#include <cmath>

#include "methods/cone_profile.h"
#include "support/case_names.h"

namespace quarn {
namespace {

using testing::ConeSublayerRow;
using testing::MakeConeState;
using testing::UniformRows;

constexpr int kSlot = 6;
double Tolerance(double expected) { return 1e-6 * std::fabs(expected) + 1e-12; }

// English: a 24 in pile 50 ft long, sand with s'v = 1.0 / 1.1 ksf, own
// q = 200000 psf = 200 ksf, phi = 35 (t = tan(30 / 57.2958) = 0.5773500).
//   eta = 200 / sqrt(2.0885546 x 1.1) = 131.95041,
//   G = 200 / (0.0203 + 0.00125 eta - 1.216e-6 eta^2) = 1219.0191,
//   dsig = 2 x G x 0.0007874016 / 12 = 0.1599763 (the same for every end and pile end below)
// SI: a 610 mm pile with a 570 mm tip opening (R* = sqrt(11800) = 108.62781 mm),
// 20 m long, sand with s'v = 50 / 60 kPa, q = 8000 kPa, phi = 32 (t = 0.5095252).
//   eta = 8000 / sqrt(100 x 60) = 103.27956, G = 58638.655, dsig = 2 x G x 0.02 / 305 = 7.690315
struct SandCase {
    UnitSystem units;
    int loading;
    double tipInsideDiameter;
    int sublayer;
    double top;
    double bottom;
};

class IcpSand : public ::testing::TestWithParam<SandCase> {};

TEST_P(IcpSand, GivesRadialStressPlusDilationTimesInterfaceFriction) {
    const SandCase& c = GetParam();
    const bool english = c.units == UnitSystem::English;
    const ConeSublayerRow row = english
        ? ConeSublayerRow{.stressTop = 1.0, .stressBottom = 1.1, .cone = 200000.0, .frictionAngle = 35.0}
        : ConeSublayerRow{.stressTop = 50.0, .stressBottom = 60.0, .cone = 8000.0, .frictionAngle = 32.0};
    auto state = MakeConeState({.units = c.units, .loading = c.loading, .length = english ? 50.0 : 20.0,
                                .outsideDiameter = english ? 24.0 : 610.0, .tipInsideDiameter = c.tipInsideDiameter},
                               UniformRows(55, row));
    IcpSideFriction(*state);
    const TopBottom w = state->side.workingPair(c.sublayer);
    EXPECT_NEAR(w.top, c.top, Tolerance(c.top));
    EXPECT_NEAR(w.bottom, c.bottom, Tolerance(c.bottom));
    EXPECT_EQ(state->results.wallFrictionPair(c.sublayer, kSlot).top, w.top);
    EXPECT_EQ(state->results.wallFrictionPair(c.sublayer, kSlot).bottom, w.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Piles, IcpSand,
    ::testing::Values(
        // Closed, sublayer 11: h = 40 x 12 = 480 in, h/R* = 40, A = 40^-0.38 = 0.2461598;
        // src = 0.029 x 200 x (s'v / pa)^0.13 x A = 1.2973741 (top), 1.3135490 (bottom).
        // Compression: (src + dsig) x t
        SandCase{UnitSystem::English, 0, 0.0, 11, 0.8414013, 0.8507399},
        // Tension, closed: (0.8 src + dsig) x t, no 0.9
        SandCase{UnitSystem::English, 1, 0.0, 11, 0.6915935, 0.6990643},
        // Open (Di = 22 in, R* = sqrt(23)): h/R* = 100.08692, A = 0.1737227, src = 0.9155976 / 0.9270127
        SandCase{UnitSystem::English, 0, 22.0, 11, 0.6209826, 0.6275731},
        // Tension, open: 0.9 x (0.8 src + dsig) x t
        SandCase{UnitSystem::English, 1, 22.0, 11, 0.4637327, 0.4684779},
        // Closed, sublayer 50 just above the tip (h = 12 in, h/R* = 1) and 52 below it (h < 0):
        // hR = 8, A = 8^-0.38 = 0.4537596, src = 2.3915190 / 2.4213351
        SandCase{UnitSystem::English, 0, 0.0, 50, 1.4731059, 1.4903201},
        SandCase{UnitSystem::English, 0, 0.0, 52, 1.4731059, 1.4903201},
        // SI open, sublayer 6: h = 15000 mm, h/R* = 138.08619, A = 0.1537244,
        // src = 0.029 x 8000 x (s'v / 100)^0.13 x A = 32.590948 / 33.372639
        SandCase{UnitSystem::SI, 0, 570.0, 6, 20.524320, 20.922612},
        SandCase{UnitSystem::SI, 1, 570.0, 6, 15.482824, 15.769594}),
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf((p.units == UnitSystem::SI ? "SI" : "English"), "loading", p.loading, "tip bore",
                               p.tipInsideDiameter, "sublayer", p.sublayer);
    });

TEST(IcpSand, NoConeResistanceGivesNoFriction) {
    for (UnitSystem units : {UnitSystem::English, UnitSystem::SI}) {
        for (int loading : {0, 1}) {
            auto state = MakeConeState({.units = units, .loading = loading, .length = 10.0, .tipInsideDiameter = 20.0},
                                       UniformRows(12, {.stressTop = 1.0, .stressBottom = 1.1, .frictionAngle = 35.0}));
            IcpSideFriction(*state);
            EXPECT_EQ(state->side.workingPair(3).top, 0.0);
            EXPECT_EQ(state->side.workingPair(3).bottom, 0.0);
        }
    }
}

TEST(IcpSand, ZeroBottomStressGivesNoDilation) {
    // q = 200 ksf, s'v = 0 / 0 on a closed 24 in pile 50 ft long, sublayer 11 (A = 0.2461598):
    // no stiffness, and src = 0 at both ends.
    auto state = MakeConeState({.length = 50.0}, UniformRows(12, {.cone = 200000.0, .frictionAngle = 35.0}));
    IcpSideFriction(*state);
    EXPECT_EQ(state->side.workingPair(11).top, 0.0);
    EXPECT_EQ(state->side.workingPair(11).bottom, 0.0);
}

}  // namespace
}  // namespace quarn
