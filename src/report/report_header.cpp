// The banner, the file block and the date block of the report.
#include "report/report_header.h"

#include <array>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "state/file_names.h"
#include "textio/layout.h"

namespace quarn {

namespace {

// The longest full path the file block expands.
constexpr std::size_t kMaxFullPath = 260;
constexpr int kDriveWidth = 3;
constexpr int kDirectoryWidth = 256;
constexpr int kNameWidth = 256;
constexpr int kExtensionWidth = 5;

constexpr std::array<const char*, 12> kDateLiterals = {
    "Date:  January ", "Date:  February ", "Date:  March ",     "Date:  April ",
    "Date:  May ",     "Date:  June ",     "Date:  July ",      "Date:  August ",
    "Date:  September ", "Date:  October ", "Date:  November ", "Date:  December ",
};

std::string Cut(std::string text, int width) {
    text.resize(static_cast<std::size_t>(width), ' ');
    return text;
}

}  // namespace

LocalDateTime CurrentLocalDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    LocalDateTime result;
    if (localtime_r(&now, &local) == nullptr) return result;
    result.year = local.tm_year + 1900;
    result.month = local.tm_mon + 1;
    result.day = local.tm_mday;
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    result.second = local.tm_sec;
    return result;
}

void PrintBanner(AnalysisState& state, TextOut& out) {
    static const Layout kBanner(
        R"(5X, 73("="), /, /, 20X, "  QUARN for Windows, Version ", A12, /, /, )"
        R"(20X, "   A Program for Analyzing the Axial Capacity ", /, )"
        R"(20X, "   and Short-term Settlement of Driven Piles ", /, )"
        R"(20X, "             under Axial Loading. ", /, /, 5X, 73("="), /, /)");
    Write(out, kBanner, state.files.versionText);
}

void SplitFileName(RunFiles& files, const std::string& name) {
    namespace fs = std::filesystem;
    files.pathDrive = Cut("", kDriveWidth);
    files.pathDirectory = Cut("", kDirectoryWidth);
    files.pathName = Cut("", kNameWidth);
    files.pathExtension = Cut("", kExtensionWidth);
    if (name.empty()) return;
    std::error_code ec;
    const fs::path full = fs::absolute(fs::path(name), ec).lexically_normal();
    if (ec || full.string().size() > kMaxFullPath) return;
    std::string directory = full.parent_path().string();
    if (directory.empty() || directory.back() != fs::path::preferred_separator) {
        directory.push_back(fs::path::preferred_separator);
    }
    files.pathDirectory = Cut(directory, kDirectoryWidth);
    files.pathName = Cut(full.stem().string(), kNameWidth);
    files.pathExtension = Cut(full.extension().string(), kExtensionWidth);
}

void PrintFileAndDateBlocks(AnalysisState& state, const LocalDateTime& now) {
    RunFiles& files = state.files;
    TextOut& report = state.out.report;
    // Each piece without its trailing blanks, so that the pieces join.
    auto piece = [](const std::string& p) { return TrimmedName(p); };

    SplitFileName(files, TrimmedName(files.inputFileName));
    Write(report, R"(5X, "Path to file locations      : ", A, A, /, 5X, "Name of input data file     : ", A, A)",
          piece(files.pathDrive), piece(files.pathDirectory), piece(files.pathName), piece(files.pathExtension));
    SplitFileName(files, TrimmedName(files.outputFileName));
    Write(report, R"(5X, "Name of output file         : ", A, A)", piece(files.pathName),
          piece(files.pathExtension));
    SplitFileName(files, TrimmedName(files.plotFileName));
    Write(report, R"(5X, "Name of plot output file    : ", A, A)", piece(files.pathName),
          piece(files.pathExtension));
    WriteFreeForm(report, {});

    Write(report, R"(5X, 73("-"), /, 26X, "Time and Date of Analysis", /, 5X, 73("-"), /)");
    if (now.month < 1 || now.month > 12) return;
    Write(report, R"(15X, A, I2.2, ", ", I4, 5X, "Time:  ", I2.2, ":", I2.2, ":", I2.2)",
          kDateLiterals[static_cast<std::size_t>(now.month - 1)], now.day, now.year, now.hour, now.minute,
          now.second);
}

}  // namespace quarn
