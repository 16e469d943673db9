// The banner, the split of file names for the file block, and the date block.
#include "report/report_header.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/scratch_dir.h"

namespace quarn {
namespace {

// Each report line ends in "\r\n".
std::string Line(const std::string& text) { return text + "\r\n"; }

TEST(Banner, CarriesTheVersionTextInTwelveColumns) {
    AnalysisState state;
    // Twelve characters with the padding; the banner prints them as they stand, trailing spaces
    // included.
    state.files.versionText = "3.0         ";
    TextOut out;
    out.CollectInMemory();
    PrintBanner(state, out);
    // Five spaces of margin before a rule of 73 characters.
    const std::string rule = "     " + std::string(73, '=');
    const std::string expected = Line(rule) + Line("") +
                                 Line(std::string(20, ' ') + "  QUARN for Windows, Version 3.0         ") + Line("") +
                                 Line(std::string(20, ' ') + "   A Program for Analyzing the Axial Capacity ") +
                                 Line(std::string(20, ' ') + "   and Short-term Settlement of Driven Piles ") +
                                 Line(std::string(20, ' ') + "             under Axial Loading. ") + Line("") +
                                 Line(rule) + Line("") + Line("");
    EXPECT_EQ(out.Collected(), expected);
}

// Expected values are compared after trailing spaces are trimmed.
struct SplitCase {
    const char* name;
    std::string fileName;       // relative names are taken against the scratch directory
    std::string directory;      // "<cwd>" stands for the scratch directory
    std::string stem;
    std::string extension;
};

class FileNameSplit : public ::testing::TestWithParam<SplitCase> {};

// Trims trailing spaces only: "pile   " gives "pile", and an all-blank string gives "".
std::string Trim(const std::string& s) {
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? "" : s.substr(0, end + 1);
}

TEST_P(FileNameSplit, DriveIsEmptyAndTheDirectoryEndsInItsSeparator) {
    const SplitCase& c = GetParam();
    // Relative names in the cases are taken against this directory.
    testing::ScratchDir dir;
    RunFiles files;
    SplitFileName(files, c.fileName);
    std::string directory = c.directory;
    // Replaces a leading "<cwd>" with the scratch path and keeps the rest, "/data/" for example.
    if (directory.rfind("<cwd>", 0) == 0) directory.replace(0, 5, dir.path().string());
    // The drive field is three blanks in every case.
    EXPECT_EQ(files.pathDrive, "   ");
    EXPECT_EQ(Trim(files.pathDirectory), directory);
    EXPECT_EQ(Trim(files.pathName), c.stem);
    EXPECT_EQ(Trim(files.pathExtension), c.extension);
    // The fields are padded to fixed widths: 256, 256 and 5 characters.
    EXPECT_EQ(files.pathDirectory.size(), 256u);
    EXPECT_EQ(files.pathName.size(), 256u);
    EXPECT_EQ(files.pathExtension.size(), 5u);
}

// The stem keeps every dot but the last, as in "pile.v2". "sub/.." and "./" are resolved away. A
// blank or too-long name leaves all three fields blank.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileNameSplit,
    ::testing::Values(SplitCase{"Relative", "pile.dat", "<cwd>/", "pile", ".dat"},
                      SplitCase{"RelativeWithDots", "sub/../data/./pile.out", "<cwd>/data/", "pile", ".out"},
                      SplitCase{"Absolute", "/projects/bent3/pile.v2.dat", "/projects/bent3/", "pile.v2", ".dat"},
                      SplitCase{"AtTheRoot", "/pile.dat", "/", "pile", ".dat"},
                      SplitCase{"NoExtension", "/projects/PILE", "/projects/", "PILE", ""},
                      // The extension field holds five characters, its point included.
                      SplitCase{"LongExtension", "/p/pile.input", "/p/", "pile", ".inpu"},
                      SplitCase{"Blank", "", "", "", ""},
                      // Longer than 260 characters: the name cannot be expanded.
                      SplitCase{"TooLong", "/" + std::string(300, 'd') + "/pile.dat", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

class DateAndFileBlocks : public ::testing::Test {
protected:
    // The input file has a full path, the output file a bare name, and the plot file a
    // subdirectory.
    DateAndFileBlocks() {
        state_->out.report.CollectInMemory();
        state_->files.inputFileName = "/jobs/bent3/pile.dat";
        state_->files.outputFileName = "pile.out";
        state_->files.plotFileName = "plots/pile.plt";
    }

    // Returns everything collected, so each test calls this once.
    std::string Blocks(const LocalDateTime& when) {
        PrintFileAndDateBlocks(*state_, when);
        return state_->out.report.Collected();
    }

    std::unique_ptr<AnalysisState> state_ = std::make_unique<AnalysisState>();
};

// The block shows the input file's directory and bare file names; the plot file appears as
// "pile.plt" without "plots/".
TEST_F(DateAndFileBlocks, FileBlockThenTheDateOfTheRun) {
    const std::string rule = "     " + std::string(73, '-');
    const std::string expected = Line("     Path to file locations      : /jobs/bent3/") +
                                 Line("     Name of input data file     : pile.dat") +
                                 Line("     Name of output file         : pile.out") +
                                 Line("     Name of plot output file    : pile.plt") + Line("") + Line(rule) +
                                 Line(std::string(26, ' ') + "Time and Date of Analysis") + Line(rule) + Line("") +
                                 Line("               Date:  July 04, 2021     Time:  09:05:03");
    // Year, month, day, hour, minute and second; the day and each time part print with two digits.
    EXPECT_EQ(Blocks({2021, 7, 4, 9, 5, 3}), expected);
}

struct MonthCase {
    int month;
    const char* dateLine;  // empty: no date line
};

// Reuses the fixture's state and file names, and adds a month parameter.
class MonthLines : public DateAndFileBlocks, public ::testing::WithParamInterface<MonthCase> {};

TEST_P(MonthLines, MonthIsSpelledOutAndAMonthOutsideTheYearPrintsNoDate) {
    // Day 31 is printed as given, even for September.
    const std::string text = Blocks({1999, GetParam().month, 31, 23, 59, 0});
    // Keeps what follows the last 73-dash rule and its "\r\n" (73 + 2 characters): a blank line,
    // then the date line if there is one.
    const std::string afterRules = text.substr(text.rfind(std::string(73, '-')) + 73 + 2);
    // Months 0 and 13 leave only the blank line.
    const std::string expected = std::string(GetParam().dateLine).empty() ? Line("") : Line("") + Line(GetParam().dateLine);
    EXPECT_EQ(afterRules, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Months, MonthLines,
    ::testing::Values(MonthCase{1, "               Date:  January 31, 1999     Time:  23:59:00"},
                      MonthCase{9, "               Date:  September 31, 1999     Time:  23:59:00"},
                      MonthCase{12, "               Date:  December 31, 1999     Time:  23:59:00"},
                      MonthCase{0, ""}, MonthCase{13, ""}),
    [](const auto& info) { return "Month" + std::to_string(info.param.month); });

}  // namespace
}  // namespace quarn
