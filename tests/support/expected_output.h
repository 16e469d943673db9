// What the end-to-end tests share for comparing a run's report and plot data
// file with the kept files under tests/expected/: the masks of the two
// run-dependent lines of the report, the names.dat lines that name the
// outputs, and a readable account of a difference.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace quarn::testing {

inline std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Lines with their line ends kept, so that a missing CR shows as a difference.
inline std::vector<std::string> SplitKeepingEnds(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::size_t stop = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, stop - start));
        start = stop;
    }
    return lines;
}

// Line n of names.dat (from 1), without its line end and trailing blanks.
inline std::string NamesLine(const std::string& namesDat, std::size_t n) {
    const std::vector<std::string> lines = SplitKeepingEnds(namesDat);
    if (n > lines.size()) return {};
    std::string line = lines[n - 1];
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

// The report as kept: the date line and the directory of the file block masked.
inline std::string MaskRunDependentLines(const std::string& report) {
    static const std::string kDateLine = std::string(15, ' ') + "Date:  ";
    static const std::string kPathLine = "     Path to file locations      : ";
    std::string masked;
    for (const std::string& line : SplitKeepingEnds(report)) {
        const std::size_t body = line.find_last_not_of("\r\n") + 1;
        const std::string end = line.substr(body);
        if (line.rfind(kDateLine, 0) == 0) {
            masked += kDateLine + "(date and time of the run)" + end;
        } else if (line.rfind(kPathLine, 0) == 0) {
            masked += kPathLine + "(directory of the run)" + end;
        } else {
            masked += line;
        }
    }
    return masked;
}

// The line with its CR and LF written out, so that line ends show.
inline std::string Visible(const std::string& line) {
    std::string shown;
    for (char ch : line) {
        if (ch == '\r') {
            shown += "\\r";
        } else if (ch == '\n') {
            shown += "\\n";
        } else {
            shown += ch;
        }
    }
    return shown;
}

// The differing stretch between the common first and last lines, numbered.
inline std::string DescribeDifference(const std::string& expected, const std::string& actual) {
    const std::vector<std::string> e = SplitKeepingEnds(expected);
    const std::vector<std::string> a = SplitKeepingEnds(actual);
    std::size_t head = 0;
    while (head < e.size() && head < a.size() && e[head] == a[head]) ++head;
    std::size_t tail = 0;
    while (tail < e.size() - head && tail < a.size() - head && e[e.size() - 1 - tail] == a[a.size() - 1 - tail]) {
        ++tail;
    }
    constexpr std::size_t kShown = 30;
    std::ostringstream out;
    out << "first difference at line " << head + 1 << " (expected " << e.size() << " lines, got " << a.size()
        << ")\n";
    const auto show = [&](const std::vector<std::string>& lines, std::size_t count, const char* mark) {
        for (std::size_t i = head; i < head + std::min(count, kShown); ++i) {
            out << mark << " " << i + 1 << ": " << Visible(lines[i]) << "\n";
        }
        if (count > kShown) out << mark << " ... " << count - kShown << " more lines\n";
    };
    show(e, e.size() - head - tail, "-");
    show(a, a.size() - head - tail, "+");
    return out.str();
}

}  // namespace quarn::testing
