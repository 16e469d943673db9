// The axial stiffness of the pile along its length, and the area-table input
// that the load-settlement stage refuses.
#include "settlement/axial_stiffness.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "settlement/load_settlement.h"
#include "settlement_fixture.h"
#include "state/input_error.h"

namespace quarn {
namespace {

using testing::NewState;

struct Probe {
    double position;  // inches or metres from the head
    double ae;
};

struct StiffnessCase {
    const char* name;
    UnitSystem units;
    int areaOption;
    double axialArea;
    double tipArea;
    double outsideDiameter;  // in the solver's unit
    double insideDiameter;
    double modulus;
    std::vector<std::pair<double, double>> areaRows;  // distance (ft or m), area
    std::vector<Probe> probes;
};

class Stiffness : public ::testing::TestWithParam<StiffnessCase> {};

// A 10-ft (or 10-m) embedded pile with a 2-ft stick-up.
TEST_P(Stiffness, AlongThePile) {
    const StiffnessCase& c = GetParam();
    auto state = NewState(c.units);
    PileGeometry& pile = state->pile;
    pile.length = 10.0;
    pile.stickUp = 2.0;
    pile.axialArea = c.axialArea;
    pile.tipArea = c.tipArea;
    pile.outsideDiameter = c.outsideDiameter;
    pile.insideDiameter = c.insideDiameter;
    pile.modulus = c.modulus;
    state->areaTable.areaOption = c.areaOption;
    int j = 0;
    for (const auto& [distance, area] : c.areaRows) {
        ++j;
        state->areaTable.distance(j) = distance;
        state->areaTable.area(j) = area;
    }
    state->areaTable.areaCount = j;
    BuildStiffnessTable(*state);
    EXPECT_EQ(state->locals.settlement.loadSettlement.skinDiameter, c.outsideDiameter);
    for (const Probe& p : c.probes) {
        EXPECT_NEAR(AxialStiffnessAt(*state, p.position), p.ae, 1e-6 * p.ae) << "at " << p.position;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sections, Stiffness,
    ::testing::Values(
        // 30000 psi x 10 in2, from the head (0) to the tip (144 in).
        StiffnessCase{"AreaGiven", UnitSystem::English, 0, 10.0, 1.0, 12.0, 11.0, 30000.0, {},
                      {{6.0, 300000.0}, {72.0, 300000.0}, {143.0, 300000.0}}},
        // No area: the tip area of 1 ft2 is 144 in2; 30000 x 144.
        StiffnessCase{"TipArea", UnitSystem::English, 1, 0.0, 1.0, 12.0, 11.0, 30000.0, {},
                      {{72.0, 4320000.0}}},
        // Neither: 0.7854 (12^2 - 11^2) = 18.0642 in2; x 30000.
        StiffnessCase{"Annulus", UnitSystem::English, 0, 0.0, 0.0, 12.0, 11.0, 30000.0, {},
                      {{72.0, 541926.0}}},
        // SI, diameters in metres: 0.7854 (0.5^2 - 0.48^2) = 0.01539384 m2; x 2e8 kPa.
        StiffnessCase{"AnnulusSi", UnitSystem::SI, 0, 0.0, 0.0, 0.5, 0.48, 2.0e8, {}, {{4.0, 3078768.0}}},
        // Rows at 0 and 10 ft (0 and 120 in) with 20 and 10 in2; the last row's beyond it.
        StiffnessCase{"TwoRows", UnitSystem::English, 2, 10.0, 0.0, 12.0, 0.0, 30000.0, {{0.0, 20.0}, {10.0, 10.0}},
                      {{0.0, 600000.0}, {60.0, 450000.0}, {140.0, 300000.0}}},
        // Rows at 0, 10 and 20 ft with 30, 20 and 10 in2: 15 ft (180 in) lies between rows 2 and 3.
        StiffnessCase{"ThreeRows", UnitSystem::English, 3, 10.0, 0.0, 12.0, 0.0, 30000.0,
                      {{0.0, 30.0}, {10.0, 20.0}, {20.0, 10.0}},
                      {{60.0, 750000.0}, {180.0, 450000.0}, {300.0, 300000.0}}},
        // SI rows are metres along the pile, not multiplied: 5 m between 0 m (0.2) and 10 m (0.1).
        StiffnessCase{"TwoRowsSi", UnitSystem::SI, 2, 0.0, 0.0, 0.5, 0.0, 2.0e8, {{0.0, 0.2}, {10.0, 0.1}},
                      {{5.0, 3.0e7}}},
        // One row: its stiffness at every position.
        StiffnessCase{"OneRow", UnitSystem::English, 2, 10.0, 0.0, 12.0, 0.0, 30000.0, {{5.0, 12.0}},
                      {{0.0, 360000.0}, {60.0, 360000.0}, {140.0, 360000.0}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    int areaOption;
    int areaCount;
    int tipFlag;
    int tipCount;
};

class RefusedCurveInput : public ::testing::TestWithParam<RefusedCase> {};

// The stage refuses the input before it writes a line, naming the input file.
TEST_P(RefusedCurveInput, IsAnInputErrorNamingTheFile) {
    auto state = NewState(UnitSystem::English);
    state->areaTable.areaOption = GetParam().areaOption;
    state->areaTable.areaCount = GetParam().areaCount;
    state->tipMovements.userFlag = GetParam().tipFlag;
    state->tipMovements.userCount = GetParam().tipCount;
    try {
        RunLoadSettlement(*state);
        FAIL() << "no input error";
    } catch (const InputError& e) {
        EXPECT_EQ(e.file(), "pile.in");
    }
    EXPECT_EQ(state->out.report.Collected(), "");
    EXPECT_EQ(state->out.plot.Collected(), "");
}

INSTANTIATE_TEST_SUITE_P(Inputs, RefusedCurveInput,
                         ::testing::Values(RefusedCase{"AreaOption2WithoutRows", 2, 0, 0, 0},
                                           RefusedCase{"AreaOption5WithoutRows", 5, 0, 0, 0},
                                           RefusedCase{"MoreThan20TipMovements", 0, 0, 1, 21}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AcceptedCase {
    const char* name;
    int areaOption;
    int areaCount;
    int tipFlag;
    int tipCount;
};

class AcceptedCurveInput : public ::testing::TestWithParam<AcceptedCase> {};

// The limits themselves are accepted: one area row serves every position, and
// the load-settlement results hold 20 tip movements.
TEST_P(AcceptedCurveInput, PassesTheCheck) {
    auto state = NewState(UnitSystem::English);
    state->areaTable.areaOption = GetParam().areaOption;
    state->areaTable.areaCount = GetParam().areaCount;
    state->tipMovements.userFlag = GetParam().tipFlag;
    state->tipMovements.userCount = GetParam().tipCount;
    EXPECT_NO_THROW(CheckCurveInput(*state));
}

INSTANTIATE_TEST_SUITE_P(Inputs, AcceptedCurveInput,
                         ::testing::Values(AcceptedCase{"AreaOption1WithoutRows", 1, 0, 0, 0},
                                           AcceptedCase{"AreaOption2WithOneRow", 2, 1, 0, 0},
                                           AcceptedCase{"TwentyTipMovements", 0, 0, 1, 20},
                                           AcceptedCase{"DefaultTipMovements", 0, 0, 0, 21}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarn
