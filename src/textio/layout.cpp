// Parsing of line layouts and the rendering rules of each field kind.
#include "textio/layout.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace quarn {

namespace {

// Parses the notation by recursive descent, with pos_ as the one cursor that every method moves.
// Groups and repeats are expanded at parse time into a flat list of items, so Render never sees a
// count or a bracket. For example, "2(A, I3)" becomes A, I3, A, I3, and "2(3A2)" becomes six A2
// fields.
class LayoutParser {
public:
    explicit LayoutParser(std::string_view s) : s_(s) {}

    std::vector<Layout::Item> ParseAll() {
        std::vector<Layout::Item> items = ParseList();
        SkipSeparators();
        // ParseList also returns at a ')', so an unmatched closing bracket at the top level
        // reaches this point with text left over and fails here.
        if (pos_ != s_.size()) Fail("unexpected character");
        return items;
    }

private:
    [[noreturn]] void Fail(const char* what) const {
        // The column is one-based: pos_ 0 is reported as column 1.
        throw std::invalid_argument(std::string("layout: ") + what + " at column " +
                                    std::to_string(pos_ + 1) + " of: " + std::string(s_));
    }

    void SkipSeparators() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == ',' || s_[pos_] == '\t')) ++pos_;
    }

    bool AtDigit() const { return pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_])); }

    // Checking after each digit keeps n at or below 100000 before the next multiplication, so the
    // int cannot overflow. A count of 0 is accepted: "0X" adds zero blanks, and "0(A)" adds
    // nothing.
    int ReadNumber() {
        if (!AtDigit()) Fail("number expected");
        int n = 0;
        while (AtDigit()) {
            n = n * 10 + (s_[pos_] - '0');
            if (n > 100000) Fail("number too large");
            ++pos_;
        }
        return n;
    }

    // Items up to the end of the text or to the closing bracket of a group.
    std::vector<Layout::Item> ParseList() {
        std::vector<Layout::Item> items;
        for (;;) {
            SkipSeparators();
            if (pos_ >= s_.size() || s_[pos_] == ')') return items;
            ParseItem(items);
        }
    }

    // A leading number is a repeat count, except before X, where it is the number of blanks. So
    // "3I4" gives three I4 fields and "2/" gives two line breaks.
    void ParseItem(std::vector<Layout::Item>& items) {
        int repeat = 1;
        bool counted = false;
        if (AtDigit()) {
            repeat = ReadNumber();
            counted = true;
        }
        if (pos_ >= s_.size()) Fail("item expected");
        // Upper-casing lets "f7.2" and "3x" read like "F7.2" and "3X". Quotes, brackets and
        // slashes are unaffected.
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s_[pos_])));
        if (c == 'X') {
            if (!counted) Fail("X needs a count");
            ++pos_;
            // A Blanks item keeps its count in width, and Render reads it from there.
            items.push_back({Layout::ItemKind::Blanks, {}, repeat, -1});
            return;
        }
        std::vector<Layout::Item> unit;
        if (c == '(') {
            ++pos_;
            unit = ParseList();
            if (pos_ >= s_.size() || s_[pos_] != ')') Fail("closing bracket expected");
            ++pos_;
        } else if (c == '"') {
            unit.push_back({Layout::ItemKind::Literal, ReadQuoted(), 0, -1});
        } else if (c == '/') {
            ++pos_;
            unit.push_back({Layout::ItemKind::NewLine, {}, 0, -1});
        } else if (c == 'A') {
            ++pos_;
            // A with no digits gets width 0, which RenderText takes as "write the text as it is".
            unit.push_back({Layout::ItemKind::TextField, {}, AtDigit() ? ReadNumber() : 0, -1});
        } else if (c == 'I') {
            ++pos_;
            Layout::Item item{Layout::ItemKind::IntegerField, {}, ReadNumber(), -1};
            if (pos_ < s_.size() && s_[pos_] == '.') {
                ++pos_;
                item.digits = ReadNumber();
            }
            unit.push_back(item);
        } else if (c == 'F' || c == 'E') {
            ++pos_;
            Layout::Item item{c == 'F' ? Layout::ItemKind::FixedField : Layout::ItemKind::ExponentField, {},
                              ReadNumber(), -1};
            // Unlike I, F and E need the decimals: "F7" fails here.
            if (pos_ >= s_.size() || s_[pos_] != '.') Fail("decimals expected");
            ++pos_;
            item.digits = ReadNumber();
            unit.push_back(item);
        } else {
            Fail("unknown item");
        }
        // The unit is copied repeat times, so a repeat count of 0 adds nothing at all.
        for (int k = 0; k < repeat; ++k) items.insert(items.end(), unit.begin(), unit.end());
    }

    // Called with pos_ on the opening quote. Inside the text, a doubled quote stands for one
    // quote, so the notation "say ""hi""" yields the text say "hi".
    std::string ReadQuoted() {
        ++pos_;  // opening quote
        std::string text;
        for (;;) {
            if (pos_ >= s_.size()) Fail("unterminated text");
            if (s_[pos_] == '"') {
                if (pos_ + 1 < s_.size() && s_[pos_ + 1] == '"') {  // a doubled quote stands for one
                    text.push_back('"');
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                return text;
            }
            text.push_back(s_[pos_++]);
        }
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

// A field too narrow for its value is filled with asterisks across its whole width.
std::string Asterisks(int width) { return std::string(static_cast<std::size_t>(width), '*'); }

std::string RightAlign(const std::string& body, int width) {
    // A body exactly as wide as the field is kept. Only a longer one becomes asterisks.
    if (static_cast<int>(body.size()) > width) return Asterisks(width);
    return std::string(static_cast<std::size_t>(width) - body.size(), ' ') + body;
}

// Infinity and not-a-number as the Fortran run-time writes them.
std::string RenderNonFinite(double value, int width) {
    std::string body;
    if (std::isnan(value)) {
        body = "NaN";
    } else if (width >= 9 || (value > 0 && width >= 8)) {
        body = value < 0 ? "-Infinity" : "Infinity";
    } else {
        body = value < 0 ? "-Inf" : "Inf";
    }
    return RightAlign(body, width);
}

// No report or plot data file shows a value that is not finite: the run stops
// at the line that would hold it, and the lines written before it stay.
[[noreturn]] void ThrowNotFinite(const Layout::Item& item, double value, std::size_t position) {
    // position is one-based, and the message repeats the field as written, such as "F7.2".
    const char kind = item.kind == Layout::ItemKind::FixedField ? 'F' : 'E';
    throw ComputationError("value " + std::to_string(position) + " of the line is " +
                           (std::isnan(value) ? "not a number" : value < 0.0 ? "minus infinity" : "infinity") +
                           " (field " + kind + std::to_string(item.width) + "." + std::to_string(item.digits) + ")");
}

}  // namespace

// Parse errors surface from this constructor, so a malformed static layout fails when it is first
// built.
Layout::Layout(std::string_view notation) : items_(LayoutParser(notation).ParseAll()) {}

// Zero padding goes inside the sign. For example, -5 with Iw.m width 5 and m 3 gives " -005". Too
// wide a value becomes asterisks: 12345 in width 4 gives "****".
std::string RenderInteger(long long value, int width, int minDigits) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (minDigits > 0 && static_cast<int>(digits.size()) < minDigits) {
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    if (value < 0) digits.insert(0, 1, '-');
    return RightAlign(digits, width);
}

std::string RenderFixed(double value, int width, int decimals) {
    if (!std::isfinite(value)) return RenderNonFinite(value, width);
    if (value == 0.0) value = 0.0;  // an exact zero of either sign has no sign
    // glibc prints the exact binary value, rounding a tie to the even digit.
    char buffer[400];
    // The '#' flag keeps the decimal point even with no decimals, so 3.0 in F5.0 gives "   3.". A
    // small negative value keeps its sign after rounding: -0.001 in F5.2 gives "-0.00". Output
    // longer than the buffer, possible only with many decimals on huge values, becomes asterisks.
    const int n = std::snprintf(buffer, sizeof buffer, "%#.*f", decimals, value);
    if (n < 0 || n >= static_cast<int>(sizeof buffer)) return Asterisks(width);
    std::string body(buffer, static_cast<std::size_t>(n));
    if (static_cast<int>(body.size()) > width && decimals > 0) {
        // The zero before the decimal point is written only when there is room;
        // a field keeps at least one digit.
        const std::size_t zeroAt = body[0] == '-' ? 1 : 0;
        // For example, 0.125 in F4.3 prints "0.125", which is 5 wide, so it becomes ".125".
        // Likewise, -0.5 in F4.2 becomes "-.50". If the text is still too wide, RightAlign turns
        // it into asterisks.
        if (body.compare(zeroAt, 2, "0.") == 0) body.erase(zeroAt, 1);
    }
    return RightAlign(body, width);
}

// Writes the normalized form 0.ddd with an exponent one higher than printf's d.dd form. For
// example, 1234.5 in E10.3 prints "1.23e+03", which gives mantissa 123 and exponent 4, so the
// field reads " 0.123E+04". Zero gives "0.000E+00".
std::string RenderExponent(double value, int width, int digits) {
    if (!std::isfinite(value)) return RenderNonFinite(value, width);
    const bool negative = value < 0.0;
    std::string mantissa;
    int exponent = 0;
    if (value == 0.0) {
        mantissa.assign(static_cast<std::size_t>(digits), '0');
    } else {
        // d significant digits, rounded exactly: d.ddd e x, read as 0.dddd E x+1.
        char buffer[64];
        // printf does the rounding, including carries: 9.99 with 2 digits prints "1.0e+01", and
        // the field reads 0.10E+02.
        std::snprintf(buffer, sizeof buffer, "%.*e", digits > 0 ? digits - 1 : 0, std::fabs(value));
        const char* e = std::strchr(buffer, 'e');
        for (const char* p = buffer; p < e; ++p) {
            if (*p != '.') mantissa.push_back(*p);
        }
        exponent = std::atoi(e + 1) + 1;
        if (digits <= 0) mantissa.clear();
    }
    std::string exponentText;
    const int magnitude = exponent < 0 ? -exponent : exponent;
    const char sign = exponent < 0 ? '-' : '+';
    char buffer[16];
    if (magnitude <= 99) {
        std::snprintf(buffer, sizeof buffer, "E%c%02d", sign, magnitude);
    } else if (magnitude <= 999) {
        std::snprintf(buffer, sizeof buffer, "%c%03d", sign, magnitude);
    } else {
        return Asterisks(width);
    }
    exponentText = buffer;
    std::string body = std::string(negative ? "-" : "") + "0." + mantissa + exponentText;
    // When the field is too narrow, the leading zero goes first: "0.123E+04" in width 8 becomes
    // ".123E+04".
    if (static_cast<int>(body.size()) > width) body.erase(negative ? 1 : 0, 1);
    return RightAlign(body, width);
}

// Unlike the numeric fields, text too long for its width is cut to its first width characters
// instead of being replaced by asterisks. Shorter text is right-aligned.
std::string RenderText(std::string_view text, int width) {
    if (width <= 0) return std::string(text);
    if (static_cast<int>(text.size()) >= width) return std::string(text.substr(0, static_cast<std::size_t>(width)));
    return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + std::string(text);
}

// Walks the items in order and takes one value per field. Literals and blanks are emitted until
// the next field that has no value, so a layout of "A=", I3, " B=", I3 given the single value 5
// renders "A=  5 B=". Lines are only collected here, so a throw anywhere leaves the channel
// untouched.
std::vector<std::string> Layout::Render(std::span<const FieldValue> values) const {
    std::vector<std::string> lines;
    std::string line;
    int pendingBlanks = 0;  // blanks of nX, written only when something follows them
    std::size_t next = 0;

    auto put = [&](const std::string& text) {
        // Pending blanks are flushed only in front of written text, so an nX at the end of a line
        // or before a / never leaves trailing blanks.
        line.append(static_cast<std::size_t>(pendingBlanks), ' ');
        pendingBlanks = 0;
        line += text;
    };

    for (const Item& item : items_) {
        const bool isField = item.kind == ItemKind::TextField || item.kind == ItemKind::IntegerField ||
                             item.kind == ItemKind::FixedField || item.kind == ItemKind::ExponentField;
        if (isField && next == values.size()) break;  // output stops where the values run out
        switch (item.kind) {
            case ItemKind::Literal:
                put(item.text);
                break;
            case ItemKind::Blanks:
                pendingBlanks += item.width;
                break;
            case ItemKind::NewLine:
                // Each / ends the current line even when it is empty, so "/, /" at the start gives
                // two empty lines before the text.
                lines.push_back(std::move(line));
                line.clear();
                pendingBlanks = 0;
                break;
            case ItemKind::TextField: {
                const auto* text = std::get_if<std::string_view>(&values[next]);
                if (text == nullptr) throw std::invalid_argument("layout: A field given a number");
                put(RenderText(*text, item.width));
                ++next;
                break;
            }
            case ItemKind::IntegerField: {
                const auto* v = std::get_if<int>(&values[next]);
                if (v == nullptr) throw std::invalid_argument("layout: I field given a non-integer");
                put(RenderInteger(*v, item.width, item.digits));
                ++next;
                break;
            }
            case ItemKind::FixedField:
            case ItemKind::ExponentField: {
                const auto* v = std::get_if<double>(&values[next]);
                if (v == nullptr) throw std::invalid_argument("layout: F or E field given a non-real");
                if (!std::isfinite(*v)) ThrowNotFinite(item, *v, next + 1);
                put(item.kind == ItemKind::FixedField ? RenderFixed(*v, item.width, item.digits)
                                                      : RenderExponent(*v, item.width, item.digits));
                ++next;
                break;
            }
        }
    }
    if (next != values.size()) throw std::invalid_argument("layout: more values than fields");
    // The last line is always added, so a layout that ends in / yields a final empty line.
    lines.push_back(std::move(line));
    return lines;
}

void WriteRecord(TextOut& out, const Layout& layout, std::span<const FieldValue> values) {
    // Render finishes before any line is written, so a record that throws writes nothing.
    for (const std::string& line : layout.Render(values)) out.WriteLine(line);
}

void WriteFreeForm(TextOut& out, std::initializer_list<int> values) {
    std::string line;
    // With the default of -1 for minDigits, there is no zero padding: 42 becomes ten blanks
    // followed by 42.
    for (int v : values) line += RenderInteger(v, 12);
    out.WriteLine(line);
}

}  // namespace quarn
