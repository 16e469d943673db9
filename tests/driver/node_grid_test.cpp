// The node grid of the embedded length: the node count, the number of printed
// table rows by print interval, and node positions along a battered pile.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "driver/run_pile_analysis.h"
#include "profile/soil_profile.h"
#include "support/case_names.h"

namespace quarn {
namespace {

struct GridCase {
    double embeddedLength;
    double increment;
    int printInterval;
    int nodes;
    int printedRows;
};

class NodeGridTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(NodeGridTest, CountsNodesAndPrintedRows) {
    const GridCase& c = GetParam();
    auto state = std::make_unique<AnalysisState>();
    state->pile.length = c.embeddedLength;
    state->pile.lengthIncrement = c.increment;
    state->options.printInterval = c.printInterval;
    FormNodeGrid(*state);
    EXPECT_EQ(state->nodes.nodeCount, c.nodes);
    EXPECT_EQ(NodeCount(*state), c.nodes);
    EXPECT_EQ(state->nodes.printedRowCount, c.printedRows);
}

INSTANTIATE_TEST_SUITE_P(
    Intervals, NodeGridTest,
    ::testing::Values(
        // 11 nodes at 0..10; printed 1, 4, 7, 10 and the last, 11.
        GridCase{10, 1, 3, 11, 5},
        // Printed 1, 6, 11: the last node is already among them.
        GridCase{10, 1, 5, 11, 3},
        GridCase{10, 1, 1, 11, 11},
        // int(9.9999999 + 1e-6) = 10: the tolerance is added before truncation.
        GridCase{9.9999999, 1, 3, 11, 5},
        // int(9.5) = 9: 10 nodes at 0..9; printed 1, 4, 7, 10.
        GridCase{9.5, 1, 3, 10, 4},
        // 0.25 ft increments over 10 ft: 41 nodes; printed 1, 11, 21, 31, 41.
        GridCase{10, 0.25, 10, 41, 5},
        // An interval below 1 prints every node.
        GridCase{10, 1, 0, 11, 11},
        // An interval longer than the pile: q = (10 + 20) div 20 = 1, node 1 and the last.
        GridCase{10, 1, 20, 11, 2},
        // Less than one increment embedded: the single node at the surface.
        GridCase{0.5, 1, 3, 1, 1}),
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf("length", p.embeddedLength, "increment", p.increment, "interval", p.printInterval);
    });

TEST(NodeGrid, ABatteredPileKeepsItsNodesAtWholeIncrementsAlongThePile) {
    auto state = std::make_unique<AnalysisState>();
    state->pile.length = 10;
    state->pile.lengthIncrement = 1;
    state->pile.batter = 20 * 3.14159265358979323846 / 180.0;
    state->options.printInterval = 1;
    FormVerticalIncrement(*state);
    FormNodeGrid(*state);
    ResetNodePositions(*state);
    EXPECT_NEAR(state->pile.verticalIncrement, 0.93969262078590838, 1e-15);  // cos 20 degrees
    ASSERT_EQ(state->nodes.nodeCount, 11);
    for (int j = 1; j <= 11; ++j) EXPECT_EQ(state->nodes.nodeDepth(j), j - 1.0) << j;
}

}  // namespace
}  // namespace quarn
