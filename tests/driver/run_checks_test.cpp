// The checks that stop a run: the soil extent against the embedded pile, the
// number of sublayers and the number of pile nodes.  Each stop gives the
// status 1, writes its message where it belongs and leaves the plot file empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "support/input_fixture.h"
#include "support/scratch_dir.h"

namespace quarn {
namespace {

using testing::RunFilesFixture;

const std::string kProceeding = "\n\n         COMPUTATION IS PROCEEDING........\n";

std::string RowsShallowMessage(const std::string& required) {
    return "\n\n\n          COMPUTATION DOES NOT PROCEED BECAUSE NO SOIL INFORMATION\n"
           "          WAS PROVIDED AT THE DEPTH " +
           required +
           "\n          PLEASE NOTE THAT SOIL SHOULD EXTEND AT LEAST THE \n"
           "           PILE LENGTH PLUS TWO PILE DIAMETERS\n";
}

std::string ProfileShallowMessage(const std::string& deepest, const std::string& required) {
    return "\r\n\r\n          COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE " + deepest +
           "\r\n          IS LESS THAN PILE EMBEDDED LENGTH PLUS TWO TIMES THE PILE DIAMETER " + required + "\r\n";
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

struct ExtentCase {
    const char* name;
    const char* record2;
    const char* record3;
    const char* record4;
    const char* record7;
    const char* lastRowDepth;  // the fixture's fourth soil row, at 60 unless given
    std::string consoleMessage;  // empty: none
    std::string reportMessage;   // empty: none
};

class SoilExtent : public ::testing::TestWithParam<ExtentCase> {};

TEST_P(SoilExtent, ShallowSoilStopsTheRunAfterBothChecks) {
    const ExtentCase& c = GetParam();
    testing::ScratchDir dir;
    RunFilesFixture files;
    files.input.record2 = c.record2;
    files.input.record3 = c.record3;
    files.input.record4 = c.record4;
    files.input.record7 = c.record7;
    if (std::string(c.record2) == "1 1 0 0") files.input.soilRows.clear();
    if (c.lastRowDepth != nullptr) files.input.soilRows[6].replace(0, 2, c.lastRowDepth);
    files.WriteInto(dir);
    const testing::RunOutcome outcome = testing::RunAnalysisHere();
    const std::string report = dir.ReadFile("report.out");
    const bool stops = !c.consoleMessage.empty() || !c.reportMessage.empty();

    EXPECT_EQ(outcome.status, stops ? 1 : 0);
    EXPECT_EQ(outcome.console.find(kProceeding) != std::string::npos, !stops);
    if (!c.consoleMessage.empty()) {
        EXPECT_TRUE(EndsWith(outcome.console, c.consoleMessage)) << outcome.console;
    } else {
        EXPECT_EQ(outcome.console.find("NO SOIL INFORMATION"), std::string::npos);
    }
    if (!c.reportMessage.empty()) {
        EXPECT_TRUE(EndsWith(report, c.reportMessage)) << report;
    } else {
        EXPECT_EQ(report.find("DEEPEST SOIL PROFILE"), std::string::npos);
    }
    if (stops) {
        EXPECT_EQ(report.find("INPUT INFORMATION"), std::string::npos);
        EXPECT_EQ(dir.ReadFile("plot.plt"), "");
    } else {
        EXPECT_NE(report.find("COMPUTATION RESULT"), std::string::npos);
    }
}

// The fixture's pile: 12 in. outside diameter, so two diameters are 2 ft.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoilExtent,
    ::testing::Values(
        // 40 + 2 = 42 against rows and profile down to 60.
        ExtentCase{"EnoughSoil", "1 1 4 0", "0 144 12 11 29000000 40 0", "0 0 0", "60 20", nullptr, "", ""},
        // 38 + 2 = 40 below the last row at 30; the profile reaches 50.
        ExtentCase{"RowsEndAbove", "1 1 4 0", "0 144 12 11 29000000 38 0", "0 0 0", "50 20", "30",
                   RowsShallowMessage("     40.00 FT."), ""},
        ExtentCase{"ProfileEndsAbove", "1 1 4 0", "0 144 12 11 29000000 38 0", "0 0 0", "35 20", nullptr, "",
                   ProfileShallowMessage("  35.00 FT.", "     40.00 FT.")},
        ExtentCase{"BothEndAbove", "1 1 4 0", "0 144 12 11 29000000 38 0", "0 0 0", "35 20", "30",
                   RowsShallowMessage("     40.00 FT."), ProfileShallowMessage("  35.00 FT.", "     40.00 FT.")},
        // Only the embedded length counts: 45 - 5 + 2 = 42, exactly the profile's depth.
        ExtentCase{"StickUpIsNotEmbedded", "1 1 4 0", "0 144 12 11 29000000 45 5", "0 0 0", "42 20", nullptr, "", ""},
        ExtentCase{"JustTooShallow", "1 1 4 0", "0 144 12 11 29000000 45 5", "0 0 0", "41.99 20", nullptr, "",
                   ProfileShallowMessage("  41.99 FT.", "     42.00 FT.")},
        // A batter of 60 degrees halves the depth: 40 x 0.5 + 2 = 22.
        ExtentCase{"BatteredPile", "1 1 4 0", "0 144 12 11 29000000 40 0", "0 0 60", "25 20", "30", "", ""},
        ExtentCase{"BatteredPileTooDeep", "1 1 4 0", "0 144 12 11 29000000 40 0", "0 0 60", "21.5 20", "21",
                   RowsShallowMessage("     22.00 FT."), ProfileShallowMessage("  21.50 FT.", "     22.00 FT.")},
        // SI: 20 m + 2 x 1000 mm = 22 m.
        ExtentCase{"SiDiameterInMillimetres", "2 1 4 0", "0 0.8 1000 900 30000000 20 0", "0 0 0", "21 0.1", nullptr,
                   "", ProfileShallowMessage("  21.00 M. ", "     22.00 M. ")},
        // Without soil rows there is soil at no depth.
        ExtentCase{"NoSoilRows", "1 1 0 0", "0 144 12 11 29000000 40 0", "0 0 0", "60 20", nullptr,
                   RowsShallowMessage("     42.00 FT."), ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct CountCase {
    const char* name;
    const char* record3;
    const char* record4;
    const char* record5;
    const char* record7;
    std::string message;  // on the console and at the end of the report; empty: the run goes on
};

class CountStops : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountStops, TooManySublayersOrNodesStopAfterTheEcho) {
    const CountCase& c = GetParam();
    testing::ScratchDir dir;
    RunFilesFixture files;
    files.input.record3 = c.record3;
    files.input.record4 = c.record4;
    files.input.record5 = c.record5;
    files.input.record7 = c.record7;
    files.input.soilRows[6].replace(0, 2, "110");  // the soil rows reach below every pile here
    files.WriteInto(dir);
    const testing::RunOutcome outcome = testing::RunAnalysisHere();
    const std::string report = dir.ReadFile("report.out");
    if (c.message.empty()) {
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.console.find("IS LARGER THAN"), std::string::npos) << outcome.console;
        return;
    }
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(EndsWith(outcome.console, kProceeding + c.message)) << outcome.console;
    std::string reportMessage;
    for (char ch : c.message) reportMessage += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    EXPECT_TRUE(EndsWith(report, "* COMPUTATION RESULT *\r\n          **********************\r\n" + reportMessage))
        << report;
    EXPECT_EQ(dir.ReadFile("plot.plt"), "");
}

std::string SublayerMessage(const char* count) {
    return std::string("\n\n YOUR NUMBERS OF SEGMENT ") + count +
           " IS LARGER THAN\n DEFAULT VALUE 500. YOU MIGHT WANT TO CHANGE THE LENGTH OF \n"
           " SEGMENT OR CONSULT DRAVEK, INC. FOR CHANGING THE DEFAULT VALUE\n";
}

std::string NodeMessage(const char* count) {
    return std::string("\n\n YOUR NUMBER OF PILE NODES ") + count +
           " IS LARGER THAN\n DEFAULT VALUE 500. YOU MIGHT WANT TO CHANGE THE LENGTH OF \n SEGMENT.\n";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CountStops,
    ::testing::Values(
        // 100 / 0.2 = 500 sublayers: the most the profile holds.
        CountCase{"FiveHundredSublayers", "0 144 12 11 29000000 40 0", "0 0 0", "0 0.2 1 0 4 0 0", "100 20", ""},
        // 100.2 / 0.2 = 501.
        CountCase{"FiveHundredOneSublayers", "0 144 12 11 29000000 40 0", "0 0 0", "0 0.2 1 0 4 0 0", "100.2 20",
                  SublayerMessage(" 501")},
        // 100 / 0.199 = 502.5, truncated.
        CountCase{"SublayersTruncated", "0 144 12 11 29000000 40 0", "0 0 0", "0 0.199 1 0 4 0 0", "100 20",
                  SublayerMessage(" 502")},
        // Battered 20 degrees: 104 x cos 20 + 2 = 99.7 fits the 100 ft profile of 500 sublayers,
        // but the pile needs 104 / 0.2 + 1 = 521 nodes.
        CountCase{"BatteredPileNeedsMoreNodes", "0 144 12 11 29000000 104 0", "0 0 20", "0 0.2 1 0 4 0 0", "100 20",
                  NodeMessage(" 521")},
        // 99.8 / 0.2 + 1 = 500 nodes: the most the node tables hold.
        CountCase{"FiveHundredNodes", "0 144 12 11 29000000 99.8 0", "0 0 20", "0 0.2 1 0 4 0 0", "100 20", ""},
        // 100 / 0.2 + 1 = 501 nodes, and 500 sublayers: the node stop alone.
        CountCase{"FiveHundredOneNodes", "0 144 12 11 29000000 100 0", "0 0 20", "0 0.2 1 0 4 0 0", "100 20",
                  NodeMessage(" 501")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarn

namespace quarn {
namespace {

// A profile shallower than one increment has no sublayer: the walks along the
// pile read sublayer 0 and the run ended in an internal table-index error.
TEST(SublayerStop, ProfileShallowerThanOneIncrementIsAnInputError) {
    testing::ScratchDir dir;
    testing::RunFilesFixture files;
    files.input.record3 = "0 113.1 12 11 29000000 1 0";  // 1 ft pile: needs 1 + 2 x 1 = 3 ft of soil
    files.input.record5 = "0 10 1 0 4 0 0";               // increment 10 ft
    files.input.record7 = "5 20";                          // 5 / 10: no sublayer
    files.WriteInto(dir);
    const testing::RunOutcome outcome = testing::RunAnalysisHere();
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.errors.rfind("quarn: input error: in.dat: record 7: the deepest soil profile 5", 0), 0u)
        << outcome.errors;
    EXPECT_EQ(dir.ReadFile("plot.plt"), "");
}

}  // namespace
}  // namespace quarn

namespace quarn {
namespace {

// A value that is not finite stops the run where it would be written: the
// status 1, one line on stderr naming the table and the row, and what was
// written before it stays.
struct NotFiniteCase {
    const char* name;
    // Spoils one value right after the method routine that leaves it.
    std::function<void(PassRoutines&)> spoil;
    const char* message;
    const char* lastReportLine;  // the row before the spoilt one, or the heading
};

class NotFiniteValues : public ::testing::TestWithParam<NotFiniteCase> {};

// A run with not-a-number results reported success with NaN in its tables.
TEST_P(NotFiniteValues, StopTheRunAtTheTableRowThatWouldShowThem) {
    testing::ScratchDir dir;
    RunFilesFixture files;
    files.WriteInto(dir);
    PassRoutines routines = EngineRoutines();
    GetParam().spoil(routines);
    auto state = std::make_unique<AnalysisState>();
    state->out.console.CollectInMemory("\n");
    int status = 0;
    ::testing::internal::CaptureStderr();
    RunPileAnalysis(*state, status, routines);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(errors, std::string("quarn: computation error: ") + GetParam().message + "\n");
    const std::string report = dir.ReadFile("report.out");
    ASSERT_GE(report.size(), 2u);
    const std::size_t lastLine = report.rfind("\r\n", report.size() - 3);
    EXPECT_EQ(report.substr(lastLine + 2), std::string(GetParam().lastReportLine) + "\r\n");
    EXPECT_EQ(dir.ReadFile("plot.plt").find("NaN"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotFiniteValues,
    ::testing::Values(
        NotFiniteCase{"NotANumberInTheApiSideResistance",
                      [](PassRoutines& r) {
                          r.apiSideFriction = [api = r.apiSideFriction](AnalysisState& s) {
                              api(s);
                              s.side.cumulativeSide(3) = std::nan("");
                          };
                      },
                      "the API RP-2A capacity table, penetration 2.00 FT.: value 2 of the line is not a number "
                      "(field F8.1)",
                      "              1.00           0.1           2.5*         2.6        1.00"},
        NotFiniteCase{"InfinityInTheFhwaSideResistance",
                      [](PassRoutines& r) {
                          r.fhwaSideFriction = [fhwa = r.fhwaSideFriction](AnalysisState& s) {
                              fhwa(s);
                              s.locals.fhwa.cumulativeSideResistance(1) = std::numeric_limits<double>::infinity();
                          };
                      },
                      "the FHWA capacity table, penetration 0.00 FT.: value 2 of the line is infinity (field F8.1)",
                      "              FT.          KIP           KIP          KIP          FT."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarn

namespace quarn {
namespace {

struct OutputCase {
    const char* name;
    const char* names;  // names.dat
    const char* file;
    const char* reason;
};

class OutputFiles : public ::testing::TestWithParam<OutputCase> {};

// A report or plot data file that could not be opened stopped the run as an
// "internal error" that did not say which file.
TEST_P(OutputFiles, ThatCannotBeWrittenAreAnOutputErrorNamingTheFile) {
    if (std::string(GetParam().names).find("/dev/full") != std::string::npos &&
        !std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full here";
    }
    testing::ScratchDir dir;
    RunFilesFixture files;
    files.names = GetParam().names;
    files.WriteInto(dir);
    const testing::RunOutcome outcome = testing::RunAnalysisHere();
    EXPECT_EQ(outcome.status, 1);
    const std::string& errors = outcome.errors;
    EXPECT_EQ(errors.rfind(std::string("quarn: output error: ") + GetParam().file + ": cannot ", 0), 0u) << errors;
    EXPECT_NE(errors.find(std::string(GetParam().reason) + "\n"), std::string::npos) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputFiles,
    ::testing::Values(
        OutputCase{"ReportInAMissingFolder", "1.0\nh\nh\n0\nin.dat\nnone/report.out\nplot.plt\ncone.dat\n",
                   "none/report.out", "No such file or directory"},
        OutputCase{"PlotInAMissingFolder", "1.0\nh\nh\n0\nin.dat\nreport.out\nnone/plot.plt\ncone.dat\n",
                   "none/plot.plt", "No such file or directory"},
        OutputCase{"PlotOnAFullDevice", "1.0\nh\nh\n0\nin.dat\nreport.out\n/dev/full\ncone.dat\n",
                   "/dev/full", "No space left on device"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarn
