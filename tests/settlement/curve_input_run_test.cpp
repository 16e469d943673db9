// Curve input that the load-settlement stage cannot use ends a whole run as
// an input error, like any other bad input: before any computation.
#include <gtest/gtest.h>

#include <string>

#include "support/input_fixture.h"
#include "support/scratch_dir.h"

namespace quarn {
namespace {

// An area option of 2 asks for the stiffness from the area rows, but none
// are given (record 12 "0 2"): the run stops with status 1 right after the
// input data file is read, so the report holds no input echo and no capacity
// table, and the plot data file stays empty.  It used to run both passes and
// print every capacity table before the stage refused the input.
TEST(CurveInputInARun, AreaOptionWithoutAreaRowsStopsTheRunBeforeAnyComputation) {
    testing::ScratchDir dir;
    testing::RunFilesFixture files;
    files.input.record12 = "0 2";
    files.WriteInto(dir);
    const testing::RunOutcome outcome = testing::RunAnalysisHere();
    const std::string report = dir.ReadFile("report.out");

    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.errors.find("in.dat"), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find("area"), std::string::npos) << outcome.errors;
    EXPECT_EQ(outcome.console.find("COMPUTATION IS PROCEEDING"), std::string::npos);
    EXPECT_EQ(report.find("INPUT INFORMATION"), std::string::npos);
    EXPECT_EQ(report.find("NOTES:"), std::string::npos);
    EXPECT_EQ(dir.ReadFile("plot.plt"), "");
}

// The same pile with one area row runs to the end.
TEST(CurveInputInARun, OneAreaRowRunsToTheEnd) {
    testing::ScratchDir dir;
    testing::RunFilesFixture files;
    files.input.record12 = "1 2\n0 20";
    files.WriteInto(dir);
    const testing::RunOutcome outcome = testing::RunAnalysisHere();
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_NE(dir.ReadFile("report.out").find("LOAD VERSUS SETTLEMENT CURVE"), std::string::npos);
}

}  // namespace
}  // namespace quarn
