// Field rendering and line layouts.
#include "textio/layout.h"
#include "support/case_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace quarn {
namespace {

// One value, checked against a layout holding a single field.
struct FieldCase {
    const char* layout;
    FieldValue value;
    const char* expected;
};

// Lets a failing case print as its layout and expected text.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.layout << " -> \"" << c.expected << "\""; }

class FieldRendering : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldRendering, RendersOneField) {
    const FieldCase& c = GetParam();
    const std::vector<std::string> lines = Layout(c.layout).Render(std::span<const FieldValue>(&c.value, 1));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], c.expected);
}

// Among these: F8.1 of 12345678.9 needs 10 characters, so asterisks fill the field; E9.2 of
// 9999999.0 rounds 0.9999999 up to 0.10E+08; I2.2 pads to two digits with zeros; A3 keeps the
// leftmost three, A7 right-justifies, and A alone takes the whole text.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldRendering,
    ::testing::Values(
        FieldCase{"F8.1", 12345678.9, "********"},
        FieldCase{"F7.2", -0.004, "  -0.00"},
        FieldCase{"F7.2", 0.0, "   0.00"},
        FieldCase{"F7.2", -0.0, "   0.00"},  // an exact negative zero has no sign
        FieldCase{"F7.2", 0.5, "   0.50"},
        FieldCase{"F3.2", 0.5, ".50"},       // the leading zero only when there is room
        FieldCase{"F4.2", -0.5, "-.50"},
        FieldCase{"F7.2", 0.125, "   0.12"},  // an exact tie goes to the even digit
        FieldCase{"F7.2", 0.375, "   0.38"},
        FieldCase{"F7.2", 2.675, "   2.67"},  // rounded from the stored value, 2.67499...
        FieldCase{"F10.2", 1234567.891, "1234567.89"},
        FieldCase{"F5.0", 3.0, "   3."},
        FieldCase{"E10.3", 0.5, " 0.500E+00"},
        FieldCase{"E10.3", -0.5, "-0.500E+00"},
        FieldCase{"E9.3", -0.5, "-.500E+00"},
        FieldCase{"E10.3", 0.0, " 0.000E+00"},
        FieldCase{"E9.2", 9999999.0, " 0.10E+08"},
        FieldCase{"E16.4", 123.456, "      0.1235E+03"},
        FieldCase{"E10.3", 1.0e-5, " 0.100E-04"},
        FieldCase{"E11.3", 1.5e120, "  0.150+121"},  // three-digit exponents drop the letter
        FieldCase{"E8.3", 0.5, ".500E+00"},
        FieldCase{"E7.3", 0.5, "*******"},
        FieldCase{"E10.3", 0.9996, " 0.100E+01"},  // rounding carries into the exponent
        FieldCase{"I2.2", 7, "07"},
        FieldCase{"I2.2", 5, "05"},
        FieldCase{"I4", 12345, "****"},
        FieldCase{"I4", -12, " -12"},
        FieldCase{"I3", -123, "***"},
        FieldCase{"A3", std::string_view("ABCDE"), "ABC"},
        FieldCase{"A7", std::string_view("AB"), "     AB"},
        FieldCase{"A", std::string_view("M. "), "M. "}),
    [](const auto& info) {
        // The name joins layout and printed value, so F7.2 of 0.125 becomes F7p2Of0p125 and F7.2
        // of -0.004 becomes F7p2OfMinus0p004.
        std::ostringstream value;
        // Streams whichever alternative of the variant the case holds.
        std::visit([&](const auto& v) { value << v; }, info.param.value);
        return testing::CaseName(std::string(info.param.layout) + " of " + value.str(), info.index);
    });

// Without values only literals, blanks and slashes can render.
std::vector<std::string> RenderLines(const char* layout, std::vector<FieldValue> values = {}) {
    return Layout(layout).Render(values);
}

TEST(LayoutLines, LeadingSlashesWriteEmptyLinesAndBlanksPrecedeText) {
    EXPECT_EQ(RenderLines(R"(/, /, 8X, "TEXT")"), (std::vector<std::string>{"", "", "        TEXT"}));
}

TEST(LayoutLines, TrailingSlashEndsWithAnEmptyLine) {
    EXPECT_EQ(RenderLines(R"("A", /)"), (std::vector<std::string>{"A", ""}));
}

// Trailing X blanks are dropped both on the first line and on the line after the slash.
TEST(LayoutLines, BlanksOfXAtTheEndOfALineAreNotWritten) {
    EXPECT_EQ(RenderLines(R"("A", 5X, /, 3X)"), (std::vector<std::string>{"A", ""}));
    // Blanks inside a literal are the literal's own and stay.
    EXPECT_EQ(RenderLines(R"("- TENSION  ")"), (std::vector<std::string>{"- TENSION  "}));
}

// A count before a parenthesized group repeats the whole group, and 3E10.3 is three fields, each
// taking one value in turn.
TEST(LayoutLines, RepeatedCharacterAndRepeatedGroups) {
    EXPECT_EQ(RenderLines(R"(5X, 3("="))"), (std::vector<std::string>{"     ==="}));
    EXPECT_EQ(RenderLines("3E10.3", {1.0, 2.0, 3.0}), (std::vector<std::string>{" 0.100E+01 0.200E+01 0.300E+01"}));
    EXPECT_EQ(RenderLines(R"(2(I2, "|"))", {1, 2}), (std::vector<std::string>{" 1| 2|"}));
}

// In the first layout only one value is given, so output stops at the second I3 after the slash
// has opened an empty line.
TEST(LayoutLines, OutputStopsAtTheFirstFieldWithoutAValue) {
    // The literal and the line break before the missing field are still written.
    EXPECT_EQ(RenderLines(R"(I3, " KIP", /, I3, " KN")", {5}), (std::vector<std::string>{"  5 KIP", ""}));
    EXPECT_EQ(RenderLines(R"("HEAD ", F5.1)"), (std::vector<std::string>{"HEAD "}));
}

// A leading 1 is printed as text, not taken as a page break.
TEST(LayoutLines, FirstCharacterHasNoControlMeaning) {
    EXPECT_EQ(RenderLines(R"(/, "1", /, 10X, "*")"), (std::vector<std::string>{"", "1", "          *"}));
}

// F7 lacks its decimals, the second layout has an unclosed quote, F rejects an integer, and two
// values exceed one I3 field.
TEST(LayoutLines, MisuseIsAProgrammingError) {
    EXPECT_THROW(Layout("F7"), std::invalid_argument);
    EXPECT_THROW(Layout(R"("open)"), std::invalid_argument);
    EXPECT_THROW(RenderLines("F7.2", {3}), std::invalid_argument);         // an integer for F
    EXPECT_THROW(RenderLines("I3", {1, 2}), std::invalid_argument);        // more values than fields
}

// Every line ends in CR LF, the leading slash gives an empty first line, free-form integers take
// 12 columns each, and an empty list still writes one empty line.
TEST(LayoutWriter, LinesEndInCarriageReturnAndLineFeed) {
    TextOut out;
    out.CollectInMemory();
    Write(out, R"(/, 5X, "A", F6.2)", 1.5);
    WriteFreeForm(out, {5, 22, 1, 2});
    WriteFreeForm(out, {});
    EXPECT_EQ(out.Collected(), "\r\n     A  1.50\r\n"
                               "           5          22           1           2\r\n"
                               "\r\n");
}

}  // namespace
}  // namespace quarn

namespace quarn {
namespace {

// name becomes the test name and what is the expected message of the error.
struct NotFiniteField {
    const char* name;
    const char* layout;
    double value;
    const char* what;
};

// The first value, 1.5, is finite, so each case fails at value 2.
class NotFiniteFields : public ::testing::TestWithParam<NotFiniteField> {};

// A value that is not finite was written as NaN or Infinity and the run went on.
TEST_P(NotFiniteFields, AreAComputationErrorAndWriteNothingOfTheRecord) {
    const NotFiniteField& c = GetParam();
    TextOut out;
    out.CollectInMemory();
    try {
        Write(out, c.layout, 1.5, c.value);
        FAIL() << "no ComputationError";
    } catch (const ComputationError& e) {
        EXPECT_EQ(std::string(e.what()), c.what);
    }
    EXPECT_EQ(out.Collected(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotFiniteFields,
    ::testing::Values(
        NotFiniteField{"NotANumberInF", R"(F7.2, /, F8.1)", std::nan(""),
                       "value 2 of the line is not a number (field F8.1)"},
        NotFiniteField{"InfinityInE", R"(E10.3, 2X, E16.4)", std::numeric_limits<double>::infinity(),
                       "value 2 of the line is infinity (field E16.4)"},
        NotFiniteField{"MinusInfinityInF", R"(F7.2, F9.3)", -std::numeric_limits<double>::infinity(),
                       "value 2 of the line is minus infinity (field F9.3)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarn
