// The t-z curve of one station: its shapes, the look-ups by depth it is built
// from and the user's multipliers.
#include "settlement/tz_curve.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "settlement_fixture.h"
#include "support/case_names.h"

namespace quarn {
namespace {

using testing::NewState;
using testing::SetNodes;
using testing::SetSoil;
using Points = std::array<double, 10>;

constexpr double kRelative = 1e-5;

void ExpectCurve(const AnalysisState& state, int station, const Points& z, const Points& t) {
    const TzStations& s = state.locals.settlement.stations;
    for (int p = 1; p <= 10; ++p) {
        EXPECT_NEAR(s.movement(station, p), z[p - 1], kRelative * std::fabs(z[p - 1]) + 1e-12) << "point " << p;
        EXPECT_NEAR(s.transfer(station, p), t[p - 1], kRelative * std::fabs(t[p - 1]) + 1e-12) << "point " << p;
    }
}

struct ShapeCase {
    const char* name;
    UnitSystem units;
    int loadTransferMethod;
    bool clay;
    double maxFriction;
    double outsideDiameter;  // inches or metres
    double peakMovement;
    double residualRatio;
    double frictionAngle;
    Points movement;
    Points transfer;
};

class CurveShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(CurveShapes, TenPoints) {
    const ShapeCase& c = GetParam();
    auto state = NewState(c.units);
    state->options.loadTransferMethod = c.loadTransferMethod;
    state->pile.outsideDiameter = c.outsideDiameter;
    TzStations& s = state->locals.settlement.stations;
    s.maxFriction(3) = c.maxFriction;
    s.frictionAngle(3) = c.frictionAngle;
    if (c.clay) {
        BuildClayTzCurve(*state, 3, c.peakMovement, c.residualRatio);
    } else {
        BuildSandTzCurve(*state, 3, c.peakMovement);
    }
    ExpectCurve(*state, 3, c.movement, c.transfer);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CurveShapes,
    ::testing::Values(
        // a = 0.01 x 12 in = 0.12 in; z = a x (0, .16, .31, .57, .8, 1, 2, 3, 5, 20);
        // t = 10 psi x (0, .3, .5, .75, .9, 1, then the residual 0.9).
        ShapeCase{"DefaultClay", UnitSystem::English, 4, true, 10.0, 12.0, 0.0, 0.0, 0.0,
                  {0, 0.0192, 0.0372, 0.0684, 0.096, 0.12, 0.24, 0.36, 0.6, 2.4},
                  {0, 3, 5, 7.5, 9, 10, 9, 9, 9, 9}},
        // The same movements; no softening: t / f = 1 at points 6 to 10.
        ShapeCase{"DefaultSand", UnitSystem::English, 4, false, 10.0, 12.0, 0.0, 0.0, 0.0,
                  {0, 0.0192, 0.0372, 0.0684, 0.096, 0.12, 0.24, 0.36, 0.6, 2.4},
                  {0, 3, 5, 7.5, 9, 10, 10, 10, 10, 10}},
        // The soil table's peak movement 0.2 in and residual ratio 0.7 replace the defaults.
        ShapeCase{"DefaultClayUserParameters", UnitSystem::English, 1, true, 10.0, 12.0, 0.2, 0.7, 0.0,
                  {0, 0.032, 0.062, 0.114, 0.16, 0.2, 0.4, 0.6, 1.0, 4.0},
                  {0, 3, 5, 7.5, 9, 10, 7, 7, 7, 7}},
        // SI, diameter 0.5 m: a = 0.005 m; f = 20 kPa.
        ShapeCase{"DefaultSandSi", UnitSystem::SI, 3, false, 20.0, 0.5, 0.0, 0.0, 0.0,
                  {0, 0.0008, 0.00155, 0.00285, 0.004, 0.005, 0.01, 0.015, 0.025, 0.1},
                  {0, 6, 10, 15, 18, 20, 20, 20, 20, 20}},
        // USACE clay ignores the peak movement and the residual ratio: z fixed in
        // inches, t = 10 psi x (0, .18, .38, .79, .97, 1, .97, .93, .93, .93).
        ShapeCase{"UsaceClay", UnitSystem::English, 2, true, 10.0, 12.0, 0.3, 0.5, 0.0,
                  {0, 0.01, 0.02, 0.04, 0.06, 0.08, 0.12, 0.16, 0.5, 10.0},
                  {0, 1.8, 3.8, 7.9, 9.7, 10, 9.7, 9.3, 9.3, 9.3}},
        // SI: each movement / 39.37, point 10 at 10 / 39.37 = 0.254 m.
        ShapeCase{"UsaceClaySi", UnitSystem::SI, 2, true, 10.0, 0.3, 0.0, 0.0, 0.0,
                  {0, 0.000254, 0.000508, 0.001016, 0.001524, 0.002032, 0.003048, 0.004064, 0.0127, 0.254},
                  {0, 1.8, 3.8, 7.9, 9.7, 10, 9.7, 9.3, 9.3, 9.3}},
        // USACE sand, f = 10 psi, phi 30: c = 1440 psf, k = 6000 + 1333.3 x 2 = 8666.6;
        // t = z / (z / c + 1 / k) / 144, e.g. z = 0.01: 0.01 / (6.944e-6 + 1.1539e-4) = 81.746 psf = 0.56768 psi.
        ShapeCase{"UsaceSand", UnitSystem::English, 2, false, 10.0, 12.0, 0.0, 0.0, 30.0,
                  {0, 0.01, 0.02, 0.04, 0.06, 0.08, 0.12, 0.16, 0.5, 10.0},
                  {0, 0.56768, 1.07437, 1.94029, 2.65305, 3.24998, 4.19353, 4.90564, 7.50576, 9.83656}},
        // SI, f = 50 kPa, phi 36: c = 50 x 20.89 = 1044.5 psf, k = 14000 + 1333.3 = 15333.3; t from the
        // movements in inches, / 20.89 to kPa (z = 0.01: 0.01 / (9.574e-6 + 6.5218e-5) = 133.70 psf
        // = 6.4004 kPa); the movements then / 39.37 to metres.
        ShapeCase{"UsaceSandSi", UnitSystem::SI, 2, false, 50.0, 0.3, 0.0, 0.0, 36.0,
                  {0, 0.000254, 0.000508, 0.001016, 0.001524, 0.002032, 0.003048, 0.004064, 0.0127, 0.254},
                  {0, 6.4004, 11.3482, 18.498, 23.4156, 27.0052, 31.8946, 35.0693, 44.0048, 49.6617}}),
    [](const auto& info) { return std::string(info.param.name); });

// A station without friction gets zero load transfer at every point, whatever the shape.
TEST(CurveShapes, ZeroFrictionGivesZeroTransferInEveryShape) {
    for (int method : {1, 2}) {
        for (bool clay : {true, false}) {
            auto state = NewState(UnitSystem::English);
            state->options.loadTransferMethod = method;
            state->pile.outsideDiameter = 12.0;
            state->locals.settlement.stations.frictionAngle(1) = 36.0;
            if (clay) {
                BuildClayTzCurve(*state, 1, 0.0, 0.0);
            } else {
                BuildSandTzCurve(*state, 1, 0.0);
            }
            for (int p = 1; p <= 10; ++p) {
                EXPECT_EQ(state->locals.settlement.stations.transfer(1, p), 0.0) << method << clay << p;
            }
        }
    }
}

struct StiffnessCase {
    double phi;
    double k;
};

class UsaceStiffness : public ::testing::TestWithParam<StiffnessCase> {};

TEST_P(UsaceStiffness, ByFrictionAngle) {
    EXPECT_NEAR(UsaceSandStiffness(GetParam().phi), GetParam().k, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(FrictionAngles, UsaceStiffness,
                         ::testing::Values(StiffnessCase{20.0, 6000.0},   // held below 28
                                           StiffnessCase{28.0, 6000.0},
                                           StiffnessCase{29.5, 7999.95},  // 6000 + 1333.3 x 1.5
                                           StiffnessCase{31.0, 9999.9},   // 6000 + 1333.3 x 3
                                           StiffnessCase{31.5, 10000.0},
                                           StiffnessCase{34.0, 12666.6},  // 10000 + 1333.3 x 2
                                           StiffnessCase{34.5, 14000.0},  // a step, not 13333
                                           StiffnessCase{38.0, 17999.9},  // 14000 + 1333.3 x 3
                                           StiffnessCase{39.0, 18000.0}),      // kPa unchanged: (1.44 + 2.88) / 2
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf("phi", p.phi);
    });

// Two layers: sand from 0 to 10 ft, clay from 10 to 30 ft; the peak movement,
// the residual ratio and the friction angle vary within each layer.
void SetTwoLayers(AnalysisState& state) {
    SetSoil(state, {{0.0, 1.0, 30.0, 0.1, 0.5},
                    {10.0, 1.0, 34.0, 0.3, 0.7},
                    {10.0, 2.0, 0.0, 0.5, 0.8},
                    {30.0, 2.0, 10.0, 0.9, 0.6}});
}

struct LayerCase {
    UnitSystem units;
    double depth;  // inches or metres, as the routines take it
    double peak;
    double residual;
    double frictionAngle;
    int soilType;
};

class LayerLookups : public ::testing::TestWithParam<LayerCase> {};

TEST_P(LayerLookups, AtDepth) {
    const LayerCase& c = GetParam();
    auto state = NewState(c.units);
    SetTwoLayers(*state);
    EXPECT_NEAR(PeakMovementAtDepth(*state, c.depth), c.peak, 1e-12);
    EXPECT_NEAR(ResidualRatioAtDepth(*state, c.depth), c.residual, 1e-12);
    EXPECT_NEAR(FrictionAngleAtDepth(*state, c.depth), c.frictionAngle, 1e-12);
    EXPECT_EQ(SoilTypeAtDepth(*state, c.depth), c.soilType);
}

INSTANTIATE_TEST_SUITE_P(
    Depths, LayerLookups,
    ::testing::Values(LayerCase{UnitSystem::English, -12.0, 0.1, 0.5, 30.0, 1},  // above the ground: row 1
                      LayerCase{UnitSystem::English, 0.0, 0.1, 0.5, 30.0, 1},
                      // 60 in = 5 ft, half-way down the sand layer: 0.1 + 0.2 / 2, 0.5 + 0.2 / 2, 30 + 4 / 2
                      LayerCase{UnitSystem::English, 60.0, 0.2, 0.6, 32.0, 1},
                      // 120 in = 10 ft, the layer boundary: the clay's top values, but the sand's type
                      LayerCase{UnitSystem::English, 120.0, 0.5, 0.8, 0.0, 1},
                      // 20 ft, half-way down the clay: 0.5 + 0.4 / 2, 0.8 - 0.2 / 2, 0 + 10 / 2
                      LayerCase{UnitSystem::English, 240.0, 0.7, 0.7, 5.0, 2},
                      LayerCase{UnitSystem::English, 360.0, 0.9, 0.6, 10.0, 2},  // on the last row
                      LayerCase{UnitSystem::English, 480.0, 0.9, 0.6, 10.0, 2},  // below it: held
                      // SI depths are metres, not divided by 12.
                      LayerCase{UnitSystem::SI, 5.0, 0.2, 0.6, 32.0, 1},
                      LayerCase{UnitSystem::SI, 10.0, 0.5, 0.8, 0.0, 1},
                      // Regression: a station depth summed to 2e-15 below a layer's bottom row
                      // took the soil type of the layer below.
                      LayerCase{UnitSystem::SI, 10.000000000000002, 0.5, 0.8, 0.0, 1},
                      // Regression: a station depth 2e-15 above the boundary took the
                      // sand's bottom values (0.3, 0.7, 34) instead of the clay's top ones.
                      LayerCase{UnitSystem::SI, 9.999999999999998, 0.5, 0.8, 0.0, 1},
                      // Just above the last row: still the last row's values, not none.
                      LayerCase{UnitSystem::SI, 29.999999999999996, 0.9, 0.6, 10.0, 2}),
    [](const auto& info) {
        // Depths that print alike (the summed one just below a row) stay apart by their row number.
        const auto& p = info.param;
        return testing::NameOf((p.units == UnitSystem::SI ? "SI" : "English"), "depth", p.depth, "case", info.index);
    });

TEST(LayerLookups, SiltTypeIsTruncatedToThree) {
    auto state = NewState(UnitSystem::SI);
    SetSoil(*state, {{0.0, 3.0}, {5.0, 3.0}, {5.0, 2.0}, {9.0, 2.0}});
    EXPECT_EQ(SoilTypeAtDepth(*state, 2.0), 3);
    EXPECT_EQ(SoilTypeAtDepth(*state, 5.0), 3);
    EXPECT_EQ(SoilTypeAtDepth(*state, 5.5), 2);
}

struct FrictionCase {
    UnitSystem units;
    double batter;  // radians
    double depth;   // inches or metres
    double expected;  // psi or kPa
};

class SideFriction : public ::testing::TestWithParam<FrictionCase> {};

// Nodes at 0, 10 and 20 (feet or metres along the pile) with 0, 1.44 and 2.88 (ksf or kPa).
TEST_P(SideFriction, AtDepth) {
    const FrictionCase& c = GetParam();
    auto state = NewState(c.units);
    state->pile.batter = c.batter;
    SetNodes(*state, {0.0, 10.0, 20.0}, {0.0, 1.44, 2.88});
    EXPECT_NEAR(SideFrictionAtDepth(*state, c.depth), c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, SideFriction,
    ::testing::Values(FrictionCase{UnitSystem::English, 0.0, 120.0, 10.0},  // 1.44 ksf x 1000 / 144 = 10 psi
                      FrictionCase{UnitSystem::English, 0.0, 60.0, 5.0},    // 5 ft: half of it
                      FrictionCase{UnitSystem::English, 0.0, -6.0, 0.0},    // above the first node: held
                      FrictionCase{UnitSystem::English, 0.0, 360.0, 20.0},  // below the last node: held
                      // Battered 0.2 rad: node 2 lies at 10 cos 0.2 = 9.80067 ft = 117.608 in vertically.
                      FrictionCase{UnitSystem::English, 0.2, 12.0 * 10.0 * std::cos(0.2), 10.0},
                      FrictionCase{UnitSystem::SI, 0.0, 15.0, 2.16}),
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf((p.units == UnitSystem::SI ? "SI" : "English"), "batter", p.batter, "depth", p.depth);
    });

TEST(SideFriction, SingleNodeGivesItsValueEverywhere) {
    auto state = NewState(UnitSystem::SI);
    SetNodes(*state, {0.0}, {50.0});
    for (double x : {-1.0, 0.0, 3.0, 100.0}) EXPECT_EQ(SideFrictionAtDepth(*state, x), 50.0) << x;
}

struct MultiplierCase {
    UnitSystem units;
    int flag;
    int count;
    double depth;  // inches or metres
    double transferFactor;
    double movementFactor;
};

class Multipliers : public ::testing::TestWithParam<MultiplierCase> {};

// Rows at 10 and 30 (feet or metres) with factors (2, 0.5) and (4, 1.5); the
// station's curve before scaling is t = z = p at point p.
TEST_P(Multipliers, ScaleEveryPoint) {
    const MultiplierCase& c = GetParam();
    auto state = NewState(c.units);
    TzMultipliers& m = state->tzMultipliers;
    m.flag = c.flag;
    m.count = c.count;
    m.depth(1) = 10.0;
    m.transferFactor(1) = 2.0;
    m.movementFactor(1) = 0.5;
    m.depth(2) = 30.0;
    m.transferFactor(2) = 4.0;
    m.movementFactor(2) = 1.5;
    TzStations& s = state->locals.settlement.stations;
    for (int p = 1; p <= 10; ++p) s.transfer(2, p) = s.movement(2, p) = p;
    ApplyTzMultipliers(*state, 2, c.depth);
    for (int p = 1; p <= 10; ++p) {
        EXPECT_NEAR(s.transfer(2, p), p * c.transferFactor, 1e-12) << p;
        EXPECT_NEAR(s.movement(2, p), p * c.movementFactor, 1e-12) << p;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Depths, Multipliers,
    ::testing::Values(MultiplierCase{UnitSystem::English, 1, 2, 360.0, 4.0, 1.5},  // 360 in = 30 ft
                      MultiplierCase{UnitSystem::English, 1, 2, 240.0, 3.0, 1.0},  // 20 ft: half-way
                      MultiplierCase{UnitSystem::English, 1, 2, 0.0, 2.0, 0.5},    // above row 1: held
                      MultiplierCase{UnitSystem::English, 1, 2, 600.0, 4.0, 1.5},  // below the last row: held
                      MultiplierCase{UnitSystem::SI, 1, 2, 20.0, 3.0, 1.0},        // metres, not / 12
                      MultiplierCase{UnitSystem::English, 1, 1, 600.0, 2.0, 0.5},  // one row: everywhere
                      MultiplierCase{UnitSystem::English, 0, 2, 360.0, 1.0, 1.0}),  // no multipliers
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf((p.units == UnitSystem::SI ? "SI" : "English"), "flag", p.flag, "count", p.count,
                               "depth", p.depth);
    });

TEST(CurveReading, LinearBetweenPointsAndHeldBeyondTheLast) {
    auto state = NewState(UnitSystem::English);
    TzStations& s = state->locals.settlement.stations;
    s.pointCount(1) = 10;
    // Points (0, 0), (1, 10), (2, 20), ..., (9, 90).
    for (int p = 1; p <= 10; ++p) {
        s.movement(1, p) = p - 1;
        s.transfer(1, p) = 10.0 * (p - 1);
    }
    EXPECT_EQ(TransferOnCurve(*state, 1, 0.0), 0.0);
    EXPECT_NEAR(TransferOnCurve(*state, 1, 0.25), 2.5, 1e-12);
    EXPECT_NEAR(TransferOnCurve(*state, 1, 4.5), 45.0, 1e-12);
    EXPECT_EQ(TransferOnCurve(*state, 1, 9.0), 90.0);
    EXPECT_EQ(TransferOnCurve(*state, 1, 50.0), 90.0);
}

}  // namespace
}  // namespace quarn
