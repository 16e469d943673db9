// The command-line host as a user runs it: one input data file without a
// names.dat of the user's, and a folder with its own names.dat.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "support/scratch_dir.h"
#include "support/case_names.h"

namespace quarn {
namespace {

namespace fs = std::filesystem;

// Runs the command-line host through the shell with the optional environment assignments in front
// and the binary path quoted, sending stdout to host.log and stderr to host.err, which the tests
// read back through the scratch directory; a process that did not exit normally, such as one
// killed by a signal, yields -1 instead of a status.
int RunHost(const std::string& arguments, const std::string& environment = "") {
    const std::string command =
        environment + " \"" + QUARN_CLI + "\" " + arguments + " > host.log 2> host.err";
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Lists plain names, without recursing into subfolders, into a set so that comparisons ignore the
// order of the directory listing.
std::set<std::string> FilesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

// The tests rely on this folder holding pipe-pile.dat, pipe-pile-cone.dat and a names.dat whose
// run writes pipe-pile.plt.
const fs::path kExample = fs::path(QUARN_SOURCE_DIR) / "examples" / "pipe-pile-sand-clay";

TEST(Host, SingleInputWritesOnlyTheReportAndThePlotFileBesideIt) {
    testing::ScratchDir dir;
    fs::create_directory(dir.path() / "job");
    fs::copy_file(kExample / "pipe-pile.dat", dir.path() / "job" / "pile.dat");
    fs::create_directory(dir.path() / "tmp");
    // Setting TMPDIR to the scratch tmp folder lets the next check see whether anything was left
    // behind there.
    EXPECT_EQ(RunHost("--input job/pile.dat", "TMPDIR=tmp"), 0) << dir.ReadFile("host.err");
    EXPECT_TRUE(fs::is_empty(dir.path() / "tmp"));  // its private names.dat is gone
    // The report and the plot data take the input's stem with .out and .plt and are written in the
    // input's folder, not the working directory.
    EXPECT_EQ(FilesIn(dir.path() / "job"), (std::set<std::string>{"pile.dat", "pile.out", "pile.plt"}));
    EXPECT_NE(dir.ReadFile("job/pile.out").find("COMPUTATION RESULT"), std::string::npos);
    // The same analysis through the folder's own names.dat gives the same capacity tables.
    const std::string viaNames = [&] {
        fs::copy(kExample, dir.path() / "folder");
        // A folder given as the only argument runs through that folder's own names.dat.
        EXPECT_EQ(RunHost("folder"), 0);
        return dir.ReadFile("folder/pipe-pile.plt");
    }();
    EXPECT_EQ(dir.ReadFile("job/pile.plt"), viaNames);
}

TEST(Host, ReportAndPlotNamesCanBeGiven) {
    testing::ScratchDir dir;
    fs::copy_file(kExample / "pipe-pile.dat", dir.path() / "pile.dat");
    fs::copy_file(kExample / "pipe-pile-cone.dat", dir.path() / "cone.dat");
    EXPECT_EQ(RunHost("--input pile.dat --cone cone.dat --report r.txt --plot p.txt"), 0);
    EXPECT_TRUE(fs::exists(dir.path() / "r.txt"));
    EXPECT_TRUE(fs::exists(dir.path() / "p.txt"));
}

TEST(Host, InputErrorExitsWithOneAndNamesTheFile) {
    testing::ScratchDir dir;
    // Input errors exit with 1, unlike usage errors, which exit with 2.
    EXPECT_EQ(RunHost("--input missing.dat"), 1);
    EXPECT_NE(dir.ReadFile("host.err").find("missing.dat"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.path() / "missing.dat"));  // a missing input file is not created
}

struct UsageCase {
    const char* arguments;
};

class UsageErrors : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageErrors, ExitWithTwoAndOneLine) {
    testing::ScratchDir dir;
    EXPECT_EQ(RunHost(GetParam().arguments), 2);
    const std::string err = dir.ReadFile("host.err");
    // Exactly one newline means a single-line message.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

// The arguments are an unknown option, two bare arguments, --input without a value, --cone without
// --input, and a folder together with --input.
INSTANTIATE_TEST_SUITE_P(Host, UsageErrors,
                         ::testing::Values(UsageCase{"--bogus"}, UsageCase{"a b"}, UsageCase{"--input"},
                                           UsageCase{"--cone c.dat"}, UsageCase{"dir --input x.dat"}),
    testing::NamedBy(&UsageCase::arguments));

}  // namespace
}  // namespace quarn
