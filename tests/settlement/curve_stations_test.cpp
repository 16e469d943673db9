// The layer stations with their printed t-z table, and the analysis stations
// along the pile that the march reads.
#include "settlement/curve_stations.h"

#include <gtest/gtest.h>

#include <cmath>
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

// Tests the two sets of t-z stations. PlaceLayerStations puts three stations in every pair of
// consecutive soil rows at least 0.11 apart, and PrintLayerStationTable writes the report heading
// and the plot records for them. BuildAnalysisStations spaces stations evenly from the ground to
// the tip for the march. Both fill the same TzStations in state->locals.settlement.stations, so
// whichever runs last decides what the test reads. Each test builds a fresh state with NewState
// and fills soil rows and nodes through the fixture helpers first. The analysis stations also need
// loadSettlement.segmentCount set beforehand.
struct DepthCase {
    const char* name;
    UnitSystem units;
    double top;
    double bottom;
    double depth[3];    // below ground, inches or metres
    const char* shown[3];  // the E16.4 field of the curve line, feet or metres
};

class LayerStationDepths : public ::testing::TestWithParam<DepthCase> {};

// A single layer gives a station at its top, one at mid-depth and one just above its bottom; the
// printed depth is converted to feet for English and left in metres for SI.
TEST_P(LayerStationDepths, ThreeStationsPerLayer) {
    const DepthCase& c = GetParam();
    auto state = NewState(c.units);
    SetSoil(*state, {{c.top, 1.0}, {c.bottom, 1.0}});
    PlaceLayerStations(*state);
    PrintLayerStationTable(*state);

    const TzStations& s = state->locals.settlement.stations;
    ASSERT_EQ(s.stationCount, 3);
    const std::vector<std::string> plot = Lines(state->out.plot.Collected());
    // The plot holds the station count on its own line, then 11 lines for each station.
    ASSERT_EQ(plot.size(), 1u + 3 * 11);
    // The count is right-aligned in a 12-column field.
    EXPECT_EQ(plot[0], "           3");
    for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(s.groundDepth(k), c.depth[k - 1], 1e-6) << k;
        // Each station's first plot line is its number in a 5-column field, 10 curve points, then
        // the depth field.
        EXPECT_EQ(plot[1 + 11 * (k - 1)], "        " + std::string(4, ' ') + std::to_string(k) + "         10" +
                                              "      " + c.shown[k - 1]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layers, LayerStationDepths,
    ::testing::Values(
        // 12 x 0; (0 + 1.1 + 360 - 0.5) / 2 = 180.3 in = 15.025 ft; 360 - 0.5 = 359.5 in = 29.958 ft.
        DepthCase{"English", UnitSystem::English, 0.0, 30.0, {0.0, 180.3, 359.5},
                  {"0.0000E+00", "0.1503E+02", "0.2996E+02"}},
        // top, mid-depth and 0.1 m above the bottom.
        DepthCase{"Si", UnitSystem::SI, 0.0, 10.0, {0.0, 5.0, 9.9}, {"0.0000E+00", "0.5000E+01", "0.9900E+01"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The stick-up of 2 ft adds 24 in to the depth measured from the head; the depth below ground is
// unchanged.
TEST(LayerStations, DepthFromTheHeadAddsTheStickUp) {
    auto state = NewState(UnitSystem::English);
    state->pile.stickUp = 2.0;
    SetSoil(*state, {{0.0, 1.0}, {30.0, 1.0}});
    PlaceLayerStations(*state);
    const TzStations& s = state->locals.settlement.stations;
    EXPECT_NEAR(s.depth(1), 24.0, 1e-9);           // 0 + 12 x 2
    EXPECT_NEAR(s.depth(3), 359.5 + 24.0, 1e-9);
}

struct CountCase {
    const char* name;
    std::vector<double> depths;  // row depths, feet
    int stations;
};

class LayerStationCount : public ::testing::TestWithParam<CountCase> {};

// A pair of rows whose depths differ by 0.11 ft or more gives three stations; anything thinner,
// including two rows at the same depth, gives none.
TEST_P(LayerStationCount, OnlyPairsAtLeast011Apart) {
    auto state = NewState(UnitSystem::English);
    SoilTable& soil = state->soil;
    for (std::size_t r = 0; r < GetParam().depths.size(); ++r) {
        // Every row is given type 2 and no friction angle, because only the station count is
        // checked.
        soil.depth(static_cast<int>(r) + 1) = GetParam().depths[r];
        soil.soilType(static_cast<int>(r) + 1) = 2.0;
    }
    soil.rowCount = static_cast<int>(GetParam().depths.size());
    PlaceLayerStations(*state);
    EXPECT_EQ(state->locals.settlement.stations.stationCount, GetParam().stations);
}

// BoundaryIsNotALayer: rows 1–2 and 3–4 give three stations each, and the zero-thickness pair 2–3
// gives none, so the total is 6.
INSTANTIATE_TEST_SUITE_P(
    Rows, LayerStationCount,
    ::testing::Values(CountCase{"ThinLayer", {0.0, 10.0, 10.0, 10.1}, 3},        // 0.1 thick: none
                      CountCase{"LayerOf011", {0.0, 10.0, 10.0, 10.11}, 6},      // 0.11 thick: three
                      CountCase{"BoundaryIsNotALayer", {0.0, 10.0, 10.0, 20.0}, 6},
                      // Consecutive rows, not layers: rows 2 and 3 also make a pair.
                      CountCase{"RowsWithoutBoundary", {0.0, 10.0, 20.0}, 6},
                      CountCase{"NoPairFarEnough", {0.0, 0.05}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A 0.1-ft layer is below the 0.11 threshold, so the table keeps only its two heading lines and a
// blank line.
TEST(LayerStations, NoStationsPrintTheHeadingAndACountOfZero) {
    auto state = NewState(UnitSystem::English);
    SetSoil(*state, {{0.0, 1.0}, {0.1, 1.0}});
    PlaceLayerStations(*state);
    PrintLayerStationTable(*state);
    EXPECT_EQ(state->out.report.Collected(),
              "        T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE MOVEMENT\n"
              "           NO.      POINTS        FT.              PSI             IN.\n"
              "\n");
    // The plot gets the count of 0 and no station records.
    EXPECT_EQ(state->out.plot.Collected(), "           0\n");
}

// The SI unit line ends with a trailing space after "M.", and the comparison must match it
// exactly.
TEST(LayerStations, SiHeadingShowsMetresAndKpa) {
    auto state = NewState(UnitSystem::SI);
    PrintTzTableHeading(*state);
    EXPECT_EQ(Lines(state->out.report.Collected())[1],
              "           NO.      POINTS        M.               KPA             M. ");
}

struct ShapeCase {
    double topType;
    double bottomType;
    int shape;
};

class LayerStationShape : public ::testing::TestWithParam<ShapeCase> {};

// Sand only when both rows are sand; silt and mixed layers take the clay shape.
TEST_P(LayerStationShape, ByBothRowsTypes) {
    auto state = NewState(UnitSystem::English);
    SetSoil(*state, {{0.0, GetParam().topType, 30.0}, {10.0, GetParam().bottomType, 36.0}});
    PlaceLayerStations(*state);
    const TzStations& s = state->locals.settlement.stations;
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(s.soilType(k), GetParam().shape) << k;
    // The friction angles of the top row, the mean, and the bottom row.
    EXPECT_EQ(s.frictionAngle(1), 30.0);
    EXPECT_EQ(s.frictionAngle(2), 33.0);
    EXPECT_EQ(s.frictionAngle(3), 36.0);
}

// Only type 1 above type 1 gives shape 1. Types 2 and 3, and any mixed pair, give shape 2.
INSTANTIATE_TEST_SUITE_P(Types, LayerStationShape,
                         ::testing::Values(ShapeCase{1.0, 1.0, 1}, ShapeCase{2.0, 2.0, 2}, ShapeCase{3.0, 3.0, 2},
                                           ShapeCase{1.0, 2.0, 2}, ShapeCase{2.0, 1.0, 2}),
    [](const auto& info) {
        const auto& p = info.param;
        // The case name is built from both row types so that each case has its own test name.
        return testing::NameOf("top type", p.topType, "bottom type", p.bottomType);
    });

// A silt layer gets clay-shaped layer stations (softening to 0.9 f) but
// sand-shaped analysis stations (no softening).
TEST(CurveStations, SiltTakesTheClayShapeAtLayerStationsAndTheSandShapeAtAnalysisStations) {
    auto state = NewState(UnitSystem::English);
    state->options.loadTransferMethod = 4;
    state->pile.outsideDiameter = 12.0;
    state->pile.length = 10.0;
    SetSoil(*state, {{0.0, 3.0}, {30.0, 3.0}});
    // 1.44 ksf × 1000 / 144 = 10 psi of limited unit side friction at every node.
    SetUniformNodes(*state, 11, 1.0, 1.44);  // 10 psi everywhere
    PlaceLayerStations(*state);
    BuildLayerStationCurves(*state);
    const TzStations& s = state->locals.settlement.stations;
    // Point 7 of the clay-shaped curve at layer station 2 is the residual 0.9 × 10 psi.
    EXPECT_NEAR(s.transfer(2, 7), 9.0, 1e-6);  // 0.9 f, the residual

    // BuildAnalysisStations refills the same TzStations, so from here s reads the analysis
    // stations.
    state->locals.settlement.loadSettlement.segmentCount = 3;
    BuildAnalysisStations(*state);
    // The analysis station keeps the silt type 3, while the layer station above was given 2.
    EXPECT_EQ(s.soilType(2), 3);
    // With the sand shape, point 7 is the full 10 psi.
    EXPECT_NEAR(s.transfer(2, 7), 10.0, 1e-9);
}

TEST(AnalysisStations, EvenlyFromGroundToTipStoredBelowTheHead) {
    auto state = NewState(UnitSystem::English);
    state->pile.length = 40.0;
    state->pile.stickUp = 2.0;
    state->pile.outsideDiameter = 12.0;
    SetSoil(*state, {{0.0, 1.0}, {60.0, 1.0}});
    SetUniformNodes(*state, 41, 1.0, 1.44);
    // Five stations over 40 ft embedded give a spacing of 40 / (5 − 1) = 10 ft.
    state->locals.settlement.loadSettlement.segmentCount = 5;
    BuildAnalysisStations(*state);

    const TzStations& s = state->locals.settlement.stations;
    // 0, 10, 20, 30, 40 ft below ground; 12 (x + 2) in below the head.
    const double ground[] = {0.0, 120.0, 240.0, 360.0, 480.0};
    const double head[] = {24.0, 144.0, 264.0, 384.0, 504.0};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_NEAR(s.groundDepth(k), ground[k - 1], 1e-9) << k;
        EXPECT_NEAR(s.depth(k), head[k - 1], 1e-9) << k;
    }
    EXPECT_EQ(s.maxFriction(1), 0.0);  // the ground station of a pile with a stick-up
    EXPECT_NEAR(s.maxFriction(2), 10.0, 1e-9);
    EXPECT_EQ(s.stationCount, 4);  // the march searches all but the tip station
}

TEST(AnalysisStations, BatteredPileReachesTheTipsVerticalDepth) {
    auto state = NewState(UnitSystem::English);
    state->pile.length = 40.0;
    // The batter angle is in radians; the vertical reach is length × cos(batter).
    state->pile.batter = 0.2;
    SetSoil(*state, {{0.0, 1.0}, {60.0, 1.0}});
    SetUniformNodes(*state, 41, 1.0, 1.44);
    state->locals.settlement.loadSettlement.segmentCount = 3;
    BuildAnalysisStations(*state);
    const TzStations& s = state->locals.settlement.stations;
    // 40 cos 0.2 = 39.2027 ft = 470.43 in; half of it at station 2.
    EXPECT_NEAR(s.groundDepth(3), 12.0 * 40.0 * std::cos(0.2), 1e-9);
    EXPECT_NEAR(s.groundDepth(2), 6.0 * 40.0 * std::cos(0.2), 1e-9);
    // With no stick-up, the ground station takes its friction from the top node.
    EXPECT_NEAR(s.maxFriction(1), 10.0, 1e-9);  // no stick-up: the ground station has friction
}

// A 0.5-m pile with one segment has only the ground station, which is also the tip station, so the
// march searches none.
TEST(AnalysisStations, SingleStationLiesAtTheGroundAndNoneIsSearched) {
    auto state = NewState(UnitSystem::SI);
    state->pile.length = 0.5;
    SetSoil(*state, {{0.0, 2.0}, {10.0, 2.0}});
    SetUniformNodes(*state, 1, 1.0, 20.0);
    state->locals.settlement.loadSettlement.segmentCount = 1;
    BuildAnalysisStations(*state);
    const TzStations& s = state->locals.settlement.stations;
    EXPECT_EQ(s.groundDepth(1), 0.0);
    // The ground station keeps the node's 20 kPa because there is no stick-up.
    EXPECT_EQ(s.maxFriction(1), 20.0);
    EXPECT_EQ(s.stationCount, 0);
}

TEST(AnalysisStations, FrictionAngleIsLinearWithinTheLayer) {
    auto state = NewState(UnitSystem::English);
    state->pile.length = 40.0;
    SetSoil(*state, {{0.0, 1.0, 30.0}, {40.0, 1.0, 40.0}});
    // The unit friction is zero, since only the interpolated friction angle is checked.
    SetUniformNodes(*state, 41, 1.0, 0.0);
    state->locals.settlement.loadSettlement.segmentCount = 5;
    BuildAnalysisStations(*state);
    // Station 2 at 10 ft: 30 + 10 x 10 / 40.
    EXPECT_NEAR(state->locals.settlement.stations.frictionAngle(2), 32.5, 1e-12);
}

}  // namespace
}  // namespace quarn
