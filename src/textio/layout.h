// Line layouts in the report's own notation: literal texts in double quotes,
// nX, n("c"), /, A, Aw, Iw, Iw.m, Fw.d, Ew.d and k-fold repeats of an item or
// of a bracketed group.  A layout is parsed once and rendered many times:
//
//   static const Layout kStop(R"(/, /, 10X, "DEEPEST SOIL PROFILE ", F7.2, 1X, A3)");
//   Write(report, kStop, depth, units.lengthLabel);
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "textio/text_out.h"

namespace quarn {

// One value handed to a field of a layout.
using FieldValue = std::variant<int, double, std::string_view>;

class Layout {
public:
    enum class ItemKind { Literal, Blanks, NewLine, TextField, IntegerField, FixedField, ExponentField };

    struct Item {
        ItemKind kind = ItemKind::Literal;
        std::string text;   // Literal
        int width = 0;      // field width, or the count of blanks; 0 for plain A
        int digits = -1;    // decimals of F, digits of E, minimum digits of Iw.m
    };

    // Parses the notation; a malformed layout is a programming error and throws
    // std::invalid_argument naming the offending position.
    explicit Layout(std::string_view notation);

    const std::vector<Item>& items() const { return items_; }

    // Renders the values into lines (without line ends).  A real value that is
    // not finite is a ComputationError: nothing of the record is rendered.
    std::vector<std::string> Render(std::span<const FieldValue> values) const;

private:
    std::vector<Item> items_;
};

// Field renderers, one per field kind, shared by the layouts and the tests.
std::string RenderInteger(long long value, int width, int minDigits = -1);
std::string RenderFixed(double value, int width, int decimals);
std::string RenderExponent(double value, int width, int digits);
std::string RenderText(std::string_view text, int width);  // width 0: plain A

// Writes one record: every rendered line goes to the channel; a record with a
// value that is not finite writes nothing and raises a ComputationError.
void WriteRecord(TextOut& out, const Layout& layout, std::span<const FieldValue> values);

inline FieldValue AsField(int v) { return v; }
inline FieldValue AsField(double v) { return v; }
inline FieldValue AsField(std::string_view v) { return v; }
inline FieldValue AsField(const std::string& v) { return std::string_view(v); }
inline FieldValue AsField(const char* v) { return std::string_view(v); }

template <typename... Args>
void Write(TextOut& out, const Layout& layout, const Args&... args) {
    const FieldValue values[] = {FieldValue{0}, AsField(args)...};
    WriteRecord(out, layout, std::span<const FieldValue>(values + 1, sizeof...(Args)));
}

// Parses the notation on every call; for layouts written once per run.
template <typename... Args>
void Write(TextOut& out, std::string_view notation, const Args&... args) {
    Write(out, Layout(notation), args...);
}

// The free-form records of the plot data file: each integer right-aligned in
// 12 columns on one line; no integers gives an empty line.
void WriteFreeForm(TextOut& out, std::initializer_list<int> values);

}  // namespace quarn
