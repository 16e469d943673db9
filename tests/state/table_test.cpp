// The checked 1-based tables and a fresh analysis state.
#include "state/analysis_state.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

// Table<int, 3> accepts indices 1 to 3 only: 0 and 4 each throw TableIndexError, and an entry
// never written, such as t(2), reads as 0.
TEST(Table, IndexesFromOneAndChecksEveryAccess) {
    Table<int, 3> t;
    t(1) = 10;
    t(3) = 30;
    EXPECT_EQ(t(1), 10);
    EXPECT_EQ(t(2), 0);
    EXPECT_THROW(t(0), TableIndexError);
    EXPECT_THROW(t(4), TableIndexError);
}

// Table2<double, 2, 3> checks the first index against 2 and the second against 3, so (3, 1) and
// (1, 4) each throw.
TEST(Table2, IsStoredColumnByColumnAndChecksBothIndices) {
    Table2<double, 2, 3> t;
    t(2, 1) = 1.0;
    t(1, 2) = 2.0;
    EXPECT_EQ(t(2, 1), 1.0);
    EXPECT_EQ(t(1, 2), 2.0);
    EXPECT_THROW(t(3, 1), TableIndexError);
    EXPECT_THROW(t(1, 4), TableIndexError);
}

// A results read at (500, 9) gives 0, so those indices lie within its bounds; soil column 13 is
// the very object coneResistance, and column 21 throws.
TEST(AnalysisState, StartsClearedWithThePresets) {
    auto state = std::make_unique<AnalysisState>();
    EXPECT_EQ(state->soil.waterTableDepth, 99999.0);
    EXPECT_EQ(state->options.tensionFactor, 1.0);
    EXPECT_EQ(state->verification.count, 0);
    EXPECT_EQ(state->results.methodSideResistance(500, 9), 0.0);
    EXPECT_EQ(state->files.inputFileName, std::string(255, ' '));
    EXPECT_EQ(&state->soil.column(13), &state->soil.coneResistance);
    EXPECT_THROW(state->soil.column(21), TableIndexError);
}

}  // namespace
}  // namespace quarn
