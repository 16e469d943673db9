// The banner, the file block and the date block of the report.
#include "report/report_header.h"

#include <array>

#include "state/file_names.h"
#include "textio/layout.h"
#include "textio/platform.h"

namespace quarn {

namespace {

// Field widths of the four path pieces; Cut pads or shortens each piece to its width.
constexpr int kDriveWidth = 3;
constexpr int kDirectoryWidth = 256;
constexpr int kNameWidth = 256;
constexpr int kExtensionWidth = 5;

// Month literals indexed by month less one, each with its trailing blank before the day.
constexpr std::array<const char*, 12> kDateLiterals = {
    "Date:  January ", "Date:  February ", "Date:  March ",     "Date:  April ",
    "Date:  May ",     "Date:  June ",     "Date:  July ",      "Date:  August ",
    "Date:  September ", "Date:  October ", "Date:  November ", "Date:  December ",
};

// resize blank-pads a short text and truncates a long one; for example, "abc" at width 5 becomes
// "abc  ", and at width 2 becomes "ab".
std::string Cut(std::string text, int width) {
    text.resize(static_cast<std::size_t>(width), ' ');
    return text;
}

}  // namespace

void PrintBanner(AnalysisState& state, TextOut& out) {
    static const Layout kBanner(
        R"(5X, 73("="), /, /, 20X, "  QUARN for Windows, Version ", A12, /, /, )"
        R"(20X, "   A Program for Analyzing the Axial Capacity ", /, )"
        R"(20X, "   and Short-term Settlement of Driven Piles ", /, )"
        R"(20X, "             under Axial Loading. ", /, /, 5X, 73("="), /, /)");
    Write(out, kBanner, state.files.versionText);
}

void SplitFileName(RunFiles& files, const std::string& name) {
    // The pieces are blanked first so that an empty or unexpandable name leaves blanks instead of
    // the previous file's pieces.
    files.pathDrive = Cut("", kDriveWidth);
    files.pathDirectory = Cut("", kDirectoryWidth);
    files.pathName = Cut("", kNameWidth);
    files.pathExtension = Cut("", kExtensionWidth);
    if (name.empty()) return;
    FullPathPieces pieces;
    if (!ExpandFullPath(name, pieces)) return;
    files.pathDrive = Cut(pieces.drive, kDriveWidth);
    files.pathDirectory = Cut(pieces.directory, kDirectoryWidth);
    files.pathName = Cut(pieces.name, kNameWidth);
    files.pathExtension = Cut(pieces.extension, kExtensionWidth);
}

void PrintFileAndDateBlocks(AnalysisState& state, const LocalDateTime& now) {
    RunFiles& files = state.files;
    TextOut& report = state.out.report;
    // Each piece without its trailing blanks, so that the pieces join.
    auto piece = [](const std::string& p) { return TrimmedName(p); };

    // The same four fields are reused for all three files, so each file's pieces are printed
    // before the next split. The report and plot files show only name and extension.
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
    // A month outside 1..12 skips the date line, though its heading is already written.
    if (now.month < 1 || now.month > 12) return;
    // I2.2 pads day, hour, minute and second to two digits; for example, day 5 prints as 05.
    Write(report, R"(15X, A, I2.2, ", ", I4, 5X, "Time:  ", I2.2, ":", I2.2, ":", I2.2)",
          kDateLiterals[static_cast<std::size_t>(now.month - 1)], now.day, now.year, now.hour, now.minute,
          now.second);
}

}  // namespace quarn
