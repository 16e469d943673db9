// Compares example runs made outside the test binary (the Windows build under
// Wine, the 32-bit x86 build under qemu-i386) with the kept outputs under
// tests/expected/, masked exactly as the end-to-end test masks them:
// RUN_ROOT/<example>/ must hold the report and the plot data file that
// examples/<example>/names.dat names.  With INPUTS and EXPECTED, the inputs
// and the kept outputs are those folders instead (the hard cases under
// tests/hard-cases/).
//
// Usage: quarn_compare_expected RUN_ROOT [INPUTS EXPECTED]
// Exit status: 0 every example matches, 1 an output differs or is missing.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/expected_output.h"

namespace fs = std::filesystem;
using namespace quarn::testing;

namespace {

// One output against its kept file; false, with the difference on stderr,
// when they differ or either is missing.
bool Matches(const std::string& example, const fs::path& written, const fs::path& kept, bool masked) {
    if (!fs::exists(written)) {
        std::fprintf(stderr, "%s: the run wrote no %s\n", example.c_str(), written.string().c_str());
        return false;
    }
    if (!fs::exists(kept)) {
        std::fprintf(stderr, "%s: no expected %s\n", example.c_str(), kept.string().c_str());
        return false;
    }
    const std::string actual = masked ? MaskRunDependentLines(ReadWhole(written)) : ReadWhole(written);
    const std::string expected = ReadWhole(kept);
    if (actual == expected) return true;
    std::fprintf(stderr, "%s: %s differs from %s\n%s", example.c_str(), written.string().c_str(),
                 kept.string().c_str(), DescribeDifference(expected, actual).c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: quarn_compare_expected RUN_ROOT [INPUTS EXPECTED]\n");
        return 2;
    }
    const fs::path root = argv[1];
    const fs::path inputs = argc == 4 ? fs::path(argv[2]) : fs::path(QUARN_SOURCE_DIR) / "examples";
    const fs::path expected = argc == 4 ? fs::path(argv[3]) : fs::path(QUARN_SOURCE_DIR) / "tests" / "expected";
    std::vector<std::string> examples;
    for (const fs::directory_entry& e : fs::directory_iterator(inputs)) {
        if (e.is_directory()) examples.push_back(e.path().filename().string());
    }
    std::sort(examples.begin(), examples.end());
    if (examples.empty()) {
        std::fprintf(stderr, "no examples under %s\n", inputs.string().c_str());
        return 1;
    }
    bool allMatch = true;
    for (const std::string& example : examples) {
        const std::string namesDat = ReadWhole(inputs / example / "names.dat");
        const fs::path report = NamesLine(namesDat, 6);
        const fs::path plot = NamesLine(namesDat, 7);
        if (report.empty() || plot.empty()) {
            std::fprintf(stderr, "%s/names.dat names no report or plot data file\n",
                         (inputs / example).string().c_str());
            allMatch = false;
            continue;
        }
        const bool reportMatches = Matches(example, root / example / report, expected / example / report, true);
        const bool plotMatches = Matches(example, root / example / plot, expected / example / plot, false);
        if (reportMatches && plotMatches) std::printf("same as expected: %s\n", example.c_str());
        allMatch = allMatch && reportMatches && plotMatches;
    }
    return allMatch ? 0 : 1;
}
