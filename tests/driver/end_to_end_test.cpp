// Every example analysis under examples/, run whole and compared byte for byte
// with the report and plot data file kept under tests/expected/<example>/, so
// that any change to the output shows as a difference to review; likewise the
// hard cases under tests/hard-cases/inputs/, inputs that sit on a rounding
// edge (kept under tests/hard-cases/expected/): the 32-bit x86 build run under
// qemu-i386 (scripts/test-x86-32.sh) must reproduce them too.
//
// The report's date line and the directory in its file block change from run
// to run; both are masked, in the kept files as in the fresh ones.  With
// QUARN_UPDATE_EXPECTED=1 the test writes the kept files instead of comparing
// (scripts/update-expected.sh does that).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "quarn/quarn.h"
#include "support/expected_output.h"
#include "support/scratch_dir.h"

namespace quarn {
namespace {

namespace fs = std::filesystem;

using testing::DescribeDifference;
using testing::MaskRunDependentLines;
using testing::NamesLine;
using testing::ReadWhole;

const fs::path kExamples = fs::path(QUARN_SOURCE_DIR) / "examples";
const fs::path kExpected = fs::path(QUARN_SOURCE_DIR) / "tests" / "expected";
const fs::path kHardCases = fs::path(QUARN_SOURCE_DIR) / "tests" / "hard-cases" / "inputs";
const fs::path kHardCasesExpected = fs::path(QUARN_SOURCE_DIR) / "tests" / "hard-cases" / "expected";

bool Updating() {
    const char* v = std::getenv("QUARN_UPDATE_EXPECTED");
    return v != nullptr && std::string(v) == "1";
}

std::vector<std::string> SubfolderNames(const fs::path& dir) {
    std::vector<std::string> names;
    if (!fs::is_directory(dir)) return names;
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
        if (e.is_directory()) names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void WriteWhole(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// Compares one output with its kept file, or writes the kept file.
void CheckOutput(const std::string& example, const std::string& what, const fs::path& written,
                 const fs::path& expectedFile, bool masked) {
    if (!fs::exists(written)) {
        ADD_FAILURE() << example << ": the run wrote no " << what << " " << written.filename().string();
        return;
    }
    const std::string actual = masked ? MaskRunDependentLines(ReadWhole(written)) : ReadWhole(written);
    if (Updating()) {
        WriteWhole(expectedFile, actual);
        std::printf("updated %s\n", expectedFile.string().c_str());
        return;
    }
    if (!fs::exists(expectedFile)) {
        ADD_FAILURE() << example << ": no expected " << what << " " << expectedFile.string()
                      << "; run scripts/update-expected.sh and review the new file";
        return;
    }
    const std::string expected = ReadWhole(expectedFile);
    if (expected != actual) {
        ADD_FAILURE() << example << ": the " << what << " differs from " << expectedFile.string() << "\n"
                      << DescribeDifference(expected, actual);
    }
}

// Runs INPUTS/example and compares its outputs with EXPECTED/example.
void RunExample(const std::string& example, const fs::path& inputs = kExamples, const fs::path& expected = kExpected) {
    const fs::path source = inputs / example;
    if (!fs::exists(source / "names.dat")) {
        ADD_FAILURE() << source.string() << " has no names.dat";
        return;
    }
    const std::string namesDat = ReadWhole(source / "names.dat");
    const fs::path reportName = NamesLine(namesDat, 6);
    const fs::path plotName = NamesLine(namesDat, 7);
    if (reportName.empty() || plotName.empty() || reportName.is_absolute() || plotName.is_absolute()) {
        ADD_FAILURE() << source.string()
                      << "/names.dat must name the report and the plot data file relative to its folder";
        return;
    }
    testing::ScratchDir dir;
    CopyFolder(source, dir.path());
    const int status = IQUARN(QUARN_INTERFACE_ID, QUARN_INTERFACE_VERSION);
    SCOPED_TRACE(example + " ran with status " + std::to_string(status));
    const fs::path kept = expected / example;
    CheckOutput(example, "report", dir.path() / reportName, kept / reportName.filename(), true);
    CheckOutput(example, "plot data file", dir.path() / plotName, kept / plotName.filename(), false);
}

TEST(EndToEnd, EveryExampleMatchesItsExpectedOutput) {
    for (const std::string& example : SubfolderNames(kExamples)) RunExample(example);
}

// 0.6-ft increments summed to 21 and 24 ft gave another USACE end bearing
// (132.4 kips for 131.8) when the 32-bit build kept them in 80-bit x87
// registers.
TEST(EndToEnd, EveryHardCaseMatchesItsExpectedOutput) {
    const std::vector<std::string> cases = SubfolderNames(kHardCases);
    EXPECT_FALSE(cases.empty()) << "no hard cases under " << kHardCases.string();
    for (const std::string& hardCase : cases) RunExample(hardCase, kHardCases, kHardCasesExpected);
}

// Kept files whose example is gone would never be compared again.
TEST(EndToEnd, EveryExpectedFolderHasItsExample) {
    for (const std::string& kept : SubfolderNames(kExpected)) {
        EXPECT_TRUE(fs::is_directory(kExamples / kept))
            << "tests/expected/" << kept << " has no examples/" << kept << "; remove it or restore the example";
    }
    for (const std::string& kept : SubfolderNames(kHardCasesExpected)) {
        EXPECT_TRUE(fs::is_directory(kHardCases / kept))
            << "tests/hard-cases/expected/" << kept << " has no tests/hard-cases/inputs/" << kept;
    }
}

// The masks touch the two run-dependent lines and nothing else; the
// difference report shows numbered lines and a line end that went missing.
TEST(EndToEnd, MasksAndDifferenceReport) {
    const std::string report =
        "     Path to file locations      : /tmp/quarn-test-abc/\r\n"
        "               Date:  March 07, 2031     Time:  10:11:12\r\n"
        "          Date:  kept\r\n";
    EXPECT_EQ(MaskRunDependentLines(report),
              "     Path to file locations      : (directory of the run)\r\n"
              "               Date:  (date and time of the run)\r\n"
              "          Date:  kept\r\n");
    const std::string diff = DescribeDifference("a\r\nb\r\nc\r\n", "a\r\nb\nc\r\n");
    EXPECT_NE(diff.find("first difference at line 2"), std::string::npos) << diff;
    EXPECT_NE(diff.find("- 2: b\\r\\n"), std::string::npos) << diff;
    EXPECT_NE(diff.find("+ 2: b\\n"), std::string::npos) << diff;
}

}  // namespace
}  // namespace quarn
