// The t-z curves printed at the user's depths for verification.
#include "settlement/verification_curves.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "settlement_fixture.h"
#include "support/case_names.h"

namespace quarn {
namespace {

using testing::Lines;
using testing::NewState;
using testing::SetSoil;
using testing::SetUniformNodes;

// Sand from 0 to 50 ft (friction angle 30 to 34, peak movement 0.1 to 0.6 in),
// clay from 50 to 80 ft, silt from 80 to 100 ft; 10 psi of unit friction
// everywhere; a pile of 12 in.
std::unique_ptr<AnalysisState> VerificationFixture(std::initializer_list<double> depths) {
    auto state = NewState(UnitSystem::English);
    state->options.loadTransferMethod = 4;
    state->pile.outsideDiameter = 12.0;
    SetSoil(*state, {{0.0, 1.0, 30.0, 0.1},
                     {50.0, 1.0, 34.0, 0.6},
                     {50.0, 2.0},
                     {80.0, 2.0},
                     {80.0, 3.0, 20.0},
                     {100.0, 3.0, 20.0}});
    SetUniformNodes(*state, 41, 1.0, 1.44);
    int i = 0;
    for (double d : depths) state->verification.depth(++i) = d;
    state->verification.count = i;
    return state;
}

std::string CurveLine(int number, const std::string& depth) {
    return "        " + std::string(4, ' ') + std::to_string(number) + "         10      " + depth;
}

TEST(VerificationCurves, DepthOutsideTheSoilGetsItsMessageAndNoPlotCurve) {
    auto state = VerificationFixture({5.0, 200.0, 10.0});
    PrintVerificationTzCurves(*state);

    const std::vector<std::string> report = Lines(state->out.report.Collected());
    const std::vector<std::string> banner = {
        "",
        "",
        "                *************************************************",
        "                * COMPUTE INTERNALLY-GENERATED LOAD-TRANSFER    *",
        "                * (t-z) CURVES FOR VERIFICATION                 *",
        "                *************************************************",
        "",
        "",
        "        T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE MOVEMENT",
        "           NO.      POINTS        FT.              PSI             IN.",
        ""};
    ASSERT_EQ(report.size(), banner.size() + 11 + 2 + 11);
    EXPECT_EQ(std::vector<std::string>(report.begin(), report.begin() + 11), banner);
    EXPECT_EQ(report[11], CurveLine(1, "0.5000E+01"));
    EXPECT_EQ(report[22], CurveLine(2, "0.2000E+03"));
    EXPECT_EQ(report[23], "               CURVE NOT PRINTED SINCE DEPTH OUTSIDE SOIL RANGE");
    EXPECT_EQ(report[24], CurveLine(3, "0.1000E+02"));

    // Two valid depths, numbered by their place among all three.
    const std::vector<std::string> plot = Lines(state->out.plot.Collected());
    ASSERT_EQ(plot.size(), 1u + 2 * 11);
    EXPECT_EQ(plot[0], "           2");
    EXPECT_EQ(plot[1], CurveLine(1, "0.5000E+01"));
    EXPECT_EQ(plot[12], CurveLine(3, "0.1000E+02"));
    // Point 6 of the curve at 10 ft: the peak, t = 10 psi at z = peak movement 0.1 + 0.5 x 10 / 50 = 0.2 in.
    EXPECT_EQ(plot[18], std::string(40, ' ') + "       0.1000E+02      0.2000E+00");
    EXPECT_EQ(state->locals.settlement.stations.stationCount, 3);
}

struct ValidityCase {
    double depth;
    int valid;
};

class VerificationDepthValidity : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(VerificationDepthValidity, FromTheGroundToTheLastSoilRow) {
    auto state = VerificationFixture({GetParam().depth});
    PrintVerificationTzCurves(*state);
    EXPECT_EQ(state->locals.settlement.verification.depthValid(1), GetParam().valid);
    EXPECT_EQ(Lines(state->out.plot.Collected())[0], "           " + std::to_string(GetParam().valid));
}

INSTANTIATE_TEST_SUITE_P(Depths, VerificationDepthValidity,
                         ::testing::Values(ValidityCase{-1.0, 0}, ValidityCase{0.0, 1}, ValidityCase{100.0, 1},
                                           ValidityCase{100.01, 0}),  // silt: the sand shape
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf("depth", p.depth);
    });

struct ShapeCase {
    double depth;
    int soilType;
    double transferAtPoint7;  // 0.9 f for the clay shape, f for the sand shape
};

class VerificationShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(VerificationShape, ClayShapeOnlyInClay) {
    auto state = VerificationFixture({GetParam().depth});
    PrintVerificationTzCurves(*state);
    const TzStations& s = state->locals.settlement.stations;
    EXPECT_EQ(s.soilType(1), GetParam().soilType);
    EXPECT_NEAR(s.transfer(1, 7), GetParam().transferAtPoint7, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Layers, VerificationShape,
                         ::testing::Values(ShapeCase{10.0, 1, 10.0}, ShapeCase{60.0, 2, 9.0},
                                           ShapeCase{90.0, 3, 10.0}),
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf("depth", p.depth);
    });

TEST(VerificationCurves, DepthInFeetReadsTheSoilAndTheMultipliersThere) {
    auto state = VerificationFixture({30.0});
    TzMultipliers& m = state->tzMultipliers;
    m.flag = 1;
    m.count = 2;
    m.depth(1) = 30.0;
    m.transferFactor(1) = 2.0;
    m.movementFactor(1) = 3.0;
    m.depth(2) = 60.0;
    m.transferFactor(2) = 4.0;
    m.movementFactor(2) = 1.0;
    PrintVerificationTzCurves(*state);
    const TzStations& s = state->locals.settlement.stations;
    // At 30 ft: peak movement 0.1 + 0.5 x 30 / 50 = 0.4 in, times 3; t = 10 psi times 2.
    EXPECT_NEAR(s.movement(1, 6), 1.2, 1e-9);
    EXPECT_NEAR(s.transfer(1, 6), 20.0, 1e-9);
}

TEST(VerificationCurves, UsaceSandTakesTheFrictionAngleOfItsLayersTopRow) {
    auto state = VerificationFixture({10.0});
    state->options.loadTransferMethod = 2;
    PrintVerificationTzCurves(*state);
    const TzStations& s = state->locals.settlement.stations;
    // Row 1's 30, not 30.8 interpolated at 10 ft: k = 8666.6, t(0.01 in) = 0.56768 psi at f = 10 psi.
    EXPECT_EQ(s.frictionAngle(1), 30.0);
    EXPECT_NEAR(s.transfer(1, 2), 0.56768, 1e-5);
}

// A depth on a layer boundary (50 ft, sand above, clay below) is reached by
// the sand layer, rows 1 and 2: row 1's 30 degrees, not the clay's top row.
TEST(VerificationCurves, DepthOnALayerBoundaryTakesTheUpperLayersTopRow) {
    auto state = VerificationFixture({50.0});
    PrintVerificationTzCurves(*state);
    EXPECT_EQ(state->locals.settlement.stations.frictionAngle(1), 30.0);
}

TEST(VerificationCurves, DepthOnlyInALayerTooThinForStationsTakesTheLayerLookUp) {
    auto state = VerificationFixture({10.02});
    SetSoil(*state, {{0.0, 1.0, 30.0}, {10.0, 1.0, 32.0}, {10.0, 1.0, 36.0}, {10.05, 1.0, 38.0}});
    PrintVerificationTzCurves(*state);
    // No pair 0.11 apart reaches 10.02 ft: within the last layer, 36 + 2 x 0.02 / 0.05.
    EXPECT_EQ(state->locals.settlement.verification.depthValid(1), 1);
    EXPECT_NEAR(state->locals.settlement.stations.frictionAngle(1), 36.8, 1e-9);
}

}  // namespace
}  // namespace quarn
