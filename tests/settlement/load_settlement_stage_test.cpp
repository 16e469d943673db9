// The whole load-settlement stage and the verification curves that follow it,
// on two small piles, compared line by line with kept expected sections of
// the report and the plot data file (tests/settlement/expected).
#include "settlement/load_settlement.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "settlement/verification_curves.h"
#include "settlement_fixture.h"

namespace quarn {
namespace {

using testing::Lines;
using testing::NewState;
using testing::SetSoil;

std::string Expected(const std::string& name) {
    std::ifstream in(std::string(QUARN_SOURCE_DIR) + "/tests/settlement/expected/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void ExpectSameLines(const std::string& actual, const std::string& expected) {
    const std::vector<std::string> a = Lines(actual);
    const std::vector<std::string> e = Lines(expected);
    for (std::size_t i = 0; i < a.size() && i < e.size(); ++i) EXPECT_EQ(a[i], e[i]) << "line " << i + 1;
    EXPECT_EQ(a.size(), e.size());
}

void RunStage(AnalysisState& state) {
    RunLoadSettlement(state);
    if (state.verification.count > 0) PrintVerificationTzCurves(state);
}

// English, compression: a vertical pile 12 in across, 10 ft embedded, AE =
// 3e7 psi x 10 in2 = 3e8 lb, in one sand layer from 0 to 20 ft; 1.44 ksf
// (10 psi) of unit friction at its three nodes, 10 kips of end bearing at the
// tip; two segments; one row of t-z multipliers (1.5 on the load transfer, 2
// on the movement, at every depth); tip movements of 5 and 6 in; verification
// depths 10 ft and 25 ft (below the soil).
//
// t-z curves: a = 0.01 x 12 = 0.12 in; t = 1.5 x 10 x (0, .3, .5, .75, .9, 1, 1, 1, 1, 1) psi,
// z = 2 x 0.12 x (0, .16, .31, .57, .8, 1, 2, 3, 5, 20) in, at 0, 120.3 in (10.025 ft) and 239.5 in
// (19.958 ft).  Q-w: W = 12 x (0, .0005, ...), Q = 10 kips x (0, .0625, ...).
// March, t = 15 psi at every trial movement (all beyond z10 = 4.8 in), S = 3.1416 x 12 x 60 = 2261.95 in2,
// F = 33929.3 lb per segment; at w = 5 in:
//   segment 1: P_avg = 10000 + F / 2 = 26964.6 lb, P_top = 43929.3, w_top = 5 + 60 x 26964.6 / 3e8 = 5.0053929,
//              w_mid = 5 + (26964.6 + 10000) x 60 / 1.2e9 = 5.0018482;
//   segment 2: P_avg = 60893.9, P_top = 77858.6 lb, w_top = 5.0053929 + 60 x 60893.9 / 3e8 = 5.0175717,
//              w_mid = 5.0053929 + (60893.9 + 43929.3) x 5e-8 = 5.0106341;
//   head: 77.86 kips at 5.0176 in; at w = 6 in every movement is 1 in more.
TEST(LoadSettlementStage, EnglishWithUserTipMovementsMultipliersAndVerificationDepths) {
    auto state = NewState(UnitSystem::English);
    state->options.loadTransferMethod = 4;
    PileGeometry& pile = state->pile;
    pile.outsideDiameter = 12.0;
    pile.length = 10.0;
    pile.modulus = 3.0e7;
    pile.axialArea = 10.0;
    state->areaTable.areaOption = 1;
    SetSoil(*state, {{0.0, 1.0, 30.0}, {20.0, 1.0, 30.0}});
    testing::SetUniformNodes(*state, 3, 5.0, 1.44);
    state->nodes.printedRowCount = 2;
    state->capacity.tipCapacity(3) = 10.0;
    state->tzMultipliers.flag = 1;
    state->tzMultipliers.count = 1;
    state->tzMultipliers.transferFactor(1) = 1.5;
    state->tzMultipliers.movementFactor(1) = 2.0;
    state->tipMovements.userFlag = 1;
    state->tipMovements.userCount = 2;
    state->tipMovements.userMovement(1) = 5.0;
    state->tipMovements.userMovement(2) = 6.0;
    state->verification.count = 2;
    state->verification.depth(1) = 10.0;
    state->verification.depth(2) = 25.0;

    RunStage(*state);
    ExpectSameLines(state->out.report.Collected(), Expected("english_stage.out"));
    ExpectSameLines(state->out.plot.Collected(), Expected("english_stage.plt"));
    EXPECT_EQ(state->pile.outsideDiameter, 12.0);  // inches stay inches
}

// SI, tension: a pipe 500 mm across with a 480-mm bore, 8 m embedded below a
// 1-m stick-up, AE = 2e8 kPa x 0.7854 (0.5^2 - 0.48^2) m2 = 3078768 kN, in one
// clay layer from 0 to 10 m without unit friction; 1000 kN of end bearing;
// two segments of 4.5 m; the default tip movements; verification depths 5 m
// and -1 m (above the ground).
//
// The diameters become metres: the clay curves have a = 0.01 x 0.5 = 0.005 m and zero load transfer,
// at 0, 5 and 9.9 m.  Q-w: W = 0.5 m x (0, .0005, ...), Q = 1000 kN x (0, .0625, ...).
// Tip movements: inches / 39.37, 2.54e-6 to 0.0508 m; Q_tip linear in the Q-w curve, e.g. at 0.00127 m:
// 250 + 250 x (0.00127 - 0.001) / (0.0065 - 0.001) = 262.27 kN.  Without load transfer the load is Q_tip
// along the pile; the midpoint of the tip segment moves w + Q_tip 4.5 / (2 AE), that of the upper segment
// w + 1.5 Q_tip 4.5 / AE, and the head w + Q_tip 9 / AE (at 0.0508 m: 0.0508 + 1000 x 9 / 3078768 = 0.05372 m).
TEST(LoadSettlementStage, SiTensionWithDefaultTipMovementsAndAStickUp) {
    auto state = NewState(UnitSystem::SI);
    state->options.loadTransferMethod = 3;
    state->options.loading = 1;
    PileGeometry& pile = state->pile;
    pile.outsideDiameter = 500.0;
    pile.insideDiameter = 480.0;
    pile.length = 8.0;
    pile.stickUp = 1.0;
    pile.modulus = 2.0e8;
    SetSoil(*state, {{0.0, 2.0}, {10.0, 2.0}});
    testing::SetUniformNodes(*state, 3, 4.0, 0.0);
    state->nodes.printedRowCount = 2;
    state->capacity.tipCapacity(3) = 1000.0;
    state->verification.count = 2;
    state->verification.depth(1) = 5.0;
    state->verification.depth(2) = -1.0;

    RunStage(*state);
    ExpectSameLines(state->out.report.Collected(), Expected("si_stage.out"));
    ExpectSameLines(state->out.plot.Collected(), Expected("si_stage.plt"));
    EXPECT_EQ(state->pile.outsideDiameter, 0.5);
    EXPECT_EQ(state->pile.insideDiameter, 0.48);
}

// With no tip movement the section keeps its title, headings and unit line.
TEST(LoadSettlementStage, NoTipMovementsPrintTheSectionWithoutRows) {
    auto state = NewState(UnitSystem::English);
    state->pile.outsideDiameter = 12.0;
    state->pile.length = 10.0;
    state->pile.modulus = 3.0e7;
    state->pile.axialArea = 10.0;
    SetSoil(*state, {{0.0, 1.0}, {20.0, 1.0}});
    testing::SetUniformNodes(*state, 3, 5.0, 0.0);
    state->nodes.printedRowCount = 2;
    state->tipMovements.userFlag = 1;
    RunLoadSettlement(*state);
    const std::string report = state->out.report.Collected();
    const std::string tail =
        "\n\n\n                      LOAD VERSUS SETTLEMENT CURVE\n"
        "                      ****************************\n"
        "\n\n\n        TOP  LOAD     TOP MOVEMENT       TIP  LOAD      TIP MOVEMENT\n"
        "           KIP             IN.              KIP            IN.\n";
    ASSERT_GE(report.size(), tail.size());
    EXPECT_EQ(report.substr(report.size() - tail.size()), tail);
    // The plot file ends with the tip-movement count of 0: no records follow.
    const std::vector<std::string> plot = Lines(state->out.plot.Collected());
    EXPECT_EQ(plot.back(), "           0");
}

}  // namespace
}  // namespace quarn
