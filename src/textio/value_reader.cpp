// The value-by-value reader and fixed-width text fields.
#include "textio/value_reader.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace quarn {

ReadError::ReadError(Kind kind, std::string file, int line, std::string item, std::string value)
    : std::runtime_error(kind == Kind::EndOfFile
                             ? file + ": line " + std::to_string(line) + ": file ends before " + item
                             : file + ": line " + std::to_string(line) + ": cannot read " + item + " from \"" +
                                   value + "\""),
      kind_(kind),
      file_(std::move(file)),
      line_(line),
      item_(std::move(item)),
      value_(std::move(value)) {}

// Splits the content on LF and strips one trailing CR from each line. A final newline adds no
// empty line, and empty content gives no lines. So "a\r\nb\n" gives a and b, while "a\n\nb" gives
// a, an empty line, and b.
ValueReader::ValueReader(std::string fileName, std::string_view content) : fileName_(std::move(fileName)) {
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last) end = content.size();
        std::string_view line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines_.emplace_back(line);
        start = end + 1;
    }
}

// Takes a whole line, cut or padded with blanks to exactly width characters. The end-of-file error
// names the line after the last one read.
std::string ValueReader::ReadText(int width, const std::string& item) {
    if (AtEnd()) throw ReadError(ReadError::Kind::EndOfFile, fileName_, lineNumber() + 1, item, {});
    std::string text = lines_[next_++];
    if (static_cast<int>(text.size()) > width) text.resize(static_cast<std::size_t>(width));
    text.resize(static_cast<std::size_t>(width), ' ');
    return text;
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

// Accepts only an optional sign followed by digits. Blanks, points, an empty string or a bare sign
// fail, so "+12" reads as 12 and "1.0" fails. Values outside the range of int fail rather than
// wrap.
bool ParseIntegerValue(std::string_view text, int& out) {
    std::string_view digits = text;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
    if (!AllDigits(digits)) return false;
    const std::string copy(text);
    errno = 0;
    const long long v = std::strtoll(copy.c_str(), nullptr, 10);
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

// A D exponent is rewritten as e before strtod, so "1.5D3" reads as 1500. ".5" and "5." read, but
// "." and "1E" fail. Words such as inf or nan fail, because the mantissa needs a digit.
bool ParseRealValue(std::string_view text, double& out) {
    // [sign] digits [. digits] [(E|D) [sign] digits], with at least one digit in the mantissa.
    std::size_t i = 0;
    std::string normal;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal.push_back(text[i++]);
    std::size_t mantissaDigits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        normal.push_back(text[i++]);
        ++mantissaDigits;
    }
    if (i < text.size() && text[i] == '.') {
        normal.push_back(text[i++]);
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            normal.push_back(text[i++]);
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) return false;
    if (i < text.size()) {
        const char e = text[i];
        if (e != 'E' && e != 'e' && e != 'D' && e != 'd') return false;
        normal.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal.push_back(text[i++]);
        if (!AllDigits(text.substr(i))) return false;
        normal.append(text.substr(i));
    }
    errno = 0;
    const double v = std::strtod(normal.c_str(), nullptr);
    // strtod also sets ERANGE on underflow, but then returns a value of magnitude at most 1. This
    // test therefore rejects only overflow.
    if (errno == ERANGE && (v > 1.0 || v < -1.0)) return false;  // overflow; underflow reads as 0
    out = v;
    return true;
}

// Reads values separated by blanks and commas, taking as many lines as needed until every item is
// filled. Whatever follows the last item on its line is skipped, because the next read starts on
// the next line.
void ValueReader::ReadRecord(const std::vector<ReadItem>& items) {
    std::size_t filled = 0;  // items taken so far, empty values included
    auto itemName = [&](std::size_t k) { return items[k].name; };

    auto assign = [&](std::string_view value) {
        const ReadItem& item = items[filled];
        if (auto* const* ip = std::get_if<int*>(&item.target)) {
            int v = 0;
            if (!ParseIntegerValue(value, v)) {
                throw ReadError(ReadError::Kind::Unreadable, fileName_, lineNumber(), itemName(filled),
                                std::string(value));
            }
            **ip = v;
        } else {
            double v = 0.0;
            if (!ParseRealValue(value, v)) {
                throw ReadError(ReadError::Kind::Unreadable, fileName_, lineNumber(), itemName(filled),
                                std::string(value));
            }
            *std::get<double*>(item.target) = v;
        }
        ++filled;
    };

    // A comma after a value closes it; a second comma is an empty value.  A line
    // end acts as a blank, so a comma that opens a continuation line closes the
    // value that ended the line above.
    bool valueSinceSeparator = false;
    while (filled < items.size()) {
        if (AtEnd()) {
            throw ReadError(ReadError::Kind::EndOfFile, fileName_, lineNumber() + 1, itemName(filled), {});
        }
        const std::string& line = lines_[next_++];
        std::size_t p = 0;
        while (p < line.size() && filled < items.size()) {
            const char c = line[p];
            if (IsBlank(c)) {
                ++p;
                continue;
            }
            if (c == ',') {
                // For example, "1,,3" with three items sets the first and third, and the second
                // keeps its value. A comma at the very start of a record skips the first item.
                if (!valueSinceSeparator) ++filled;  // empty value: the item keeps its value
                valueSinceSeparator = false;
                ++p;
                continue;
            }
            // The rest of a line after the slash is skipped as well, since the next read starts on
            // a new line.
            if (c == '/') return;  // the items not yet filled keep their values
            std::size_t end = p;
            while (end < line.size() && !IsBlank(line[end]) && line[end] != ',' && line[end] != '/') ++end;
            std::string_view token(line.data() + p, end - p);
            p = end;
            valueSinceSeparator = true;
            const std::size_t star = token.find('*');
            if (star == std::string_view::npos) {
                assign(token);
                continue;
            }
            int repeat = 0;
            // The repeat count must be unsigned and at least 1, so "0*1", "-2*1" and "*1" fail.
            if (!ParseIntegerValue(token.substr(0, star), repeat) || repeat < 1 || token[0] == '+' ||
                token[0] == '-') {
                throw ReadError(ReadError::Kind::Unreadable, fileName_, lineNumber(), itemName(filled),
                                std::string(token));
            }
            const std::string_view value = token.substr(star + 1);
            // A count larger than the items left stops at the last item. "3*0.5" sets three items,
            // and "2*" leaves two items untouched.
            for (int r = 0; r < repeat && filled < items.size(); ++r) {
                if (value.empty()) {
                    ++filled;  // r* alone: r empty values
                } else {
                    assign(value);
                }
            }
        }
    }
}

}  // namespace quarn
