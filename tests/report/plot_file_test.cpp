// The plot data file's header: the count of tables that follow by the rules of
// which tables a run prints, the rows per table, the unit system and the
// load-transfer method.
#include "report/plot_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace quarn {
namespace {

struct HeaderCase {
    const char* name;
    std::vector<int> flags;  // by MethodCode 1 to 9
    int cptMethods;
    double userFriction;  // in sublayer 2 of 3
    double userBearing;
    int unitSystem;
    int expectedTables;
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class PlotHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(PlotHeader, CountsExactlyThePrintedTables) {
    const HeaderCase& c = GetParam();
    AnalysisState state;
    state.out.plot.CollectInMemory();
    for (int m = 1; m <= kMethodCount; ++m) state.methodFlags.selected(m) = c.flags[m - 1];
    state.options.cptMethods = c.cptMethods;
    state.profile.segmentCount = 3;
    state.profile.userUnitFriction(2) = c.userFriction;
    state.profile.userUnitBearing(2) = c.userBearing;
    state.units.unitSystem = c.unitSystem;
    state.nodes.printedRowCount = 17;
    state.options.loadTransferMethod = 6;

    WritePlotHeader(state);

    char expected[64];
    std::snprintf(expected, sizeof expected, "%12d%12d%12d%12d\r\n", c.expectedTables, 17, c.unitSystem, 6);
    EXPECT_EQ(state.out.plot.Collected(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PlotHeader,
    ::testing::Values(
        HeaderCase{"NothingSelected", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 0.3, 0.0, 1, 0},
        HeaderCase{"FourDesignMethods", {1, 1, 1, 1, 0, 0, 0, 0, 0}, 0, 0.0, 0.0, 1, 4},
        // Only a flag of exactly 1 counts.
        HeaderCase{"FlagTwoNotCounted", {2, 1, -1, 1, 2, 2, 0, 0, 0}, 1, 0.3, 0.0, 1, 2},
        // The user's units count only when one of their values is not zero.
        HeaderCase{"UserUnitsAllZero", {0, 0, 0, 0, 1, 0, 0, 0, 0}, 0, 0.0, 0.0, 1, 0},
        HeaderCase{"UserUnitFriction", {0, 0, 0, 0, 1, 0, 0, 0, 0}, 0, 0.3, 0.0, 1, 1},
        HeaderCase{"UserUnitBearingOnly", {0, 0, 0, 0, 1, 0, 0, 0, 0}, 0, 0.0, -40.0, 1, 1},
        HeaderCase{"UserUnitsNotSelected", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0.3, 0.0, 1, 0},
        // The cone methods count only under the cone switch 1.
        HeaderCase{"ConeSwitchOff", {0, 0, 0, 0, 0, 1, 1, 1, 1}, 0, 0.0, 0.0, 1, 0},
        HeaderCase{"ConeSwitchTwo", {0, 0, 0, 0, 0, 1, 1, 1, 1}, 2, 0.0, 0.0, 1, 0},
        HeaderCase{"ConeSwitchOn", {0, 0, 0, 0, 0, 1, 0, 1, 1}, 1, 0.0, 0.0, 1, 3},
        HeaderCase{"EverythingInSi", {1, 1, 1, 1, 1, 1, 1, 1, 1}, 1, 0.3, 0.0, 2, 9}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

// Negative values keep their sign; a value beyond its field prints asterisks.
TEST(CapacityRow, FieldsOfOneRow) {
    AnalysisState state;
    state.out.plot.CollectInMemory();
    WriteCapacityRow(state, 12.5, 1234.56, -78.94, 1155.62, 0.12345);
    WriteCapacityRow(state, 100000.0, 0.0, 0.0, 0.0, 0.0);
    // 2X F7.2 | 2X F8.1 | 2X F8.1 | 2X F9.1 | 2X F9.3
    EXPECT_EQ(state.out.plot.Collected(),
              "    12.50    1234.6     -78.9     1155.6      0.123\r\n"
              "  *******       0.0       0.0        0.0      0.000\r\n");
}

}  // namespace
}  // namespace quarn
