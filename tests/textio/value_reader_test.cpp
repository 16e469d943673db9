// The value-by-value reader and fixed-width text fields.
#include "textio/value_reader.h"
#include "support/case_names.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

// The repeat count 3*0 fills a, b and c with 0 and 1.5 goes to d, so the slash stops the record
// before e.
TEST(ValueReader, RepeatsEmptyValuesAndSlash) {
    ValueReader reader("in.dat", "3*0, 1.5 /\n");
    double v[5] = {9, 9, 9, 9, 9};
    reader.ReadRecord({{v[0], "a"}, {v[1], "b"}, {v[2], "c"}, {v[3], "d"}, {v[4], "e"}});
    EXPECT_EQ(v[0], 0.0);
    EXPECT_EQ(v[1], 0.0);
    EXPECT_EQ(v[2], 0.0);
    EXPECT_EQ(v[3], 1.5);
    EXPECT_EQ(v[4], 9.0);  // cut short by the slash: keeps its value
}

// Records are consumed line by line: "1,,3" fills a and c, the empty between the two commas leaves
// b alone, and the next record begins on the ", 5, 2*" line.
TEST(ValueReader, EmptyValuesKeepTheirItems) {
    ValueReader reader("in.dat", "1,,3\n, 5, 2*\n7\n");
    int a = -1, b = -1, c = -1;
    reader.ReadRecord({{a, "a"}, {b, "b"}, {c, "c"}});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(c, 3);
    double d = -1, e = -1, f = -1, g = -1;
    reader.ReadRecord({{d, "d"}, {e, "e"}, {f, "f"}, {g, "g"}});
    EXPECT_EQ(d, -1);  // a comma at the start of a line is an empty value
    EXPECT_EQ(e, 5);
    EXPECT_EQ(f, -1);  // 2* is two empty values
    EXPECT_EQ(g, -1);
    int h = 0;
    reader.ReadRecord({{h, "h"}});  // each record starts on a new line
    EXPECT_EQ(h, 7);
}

// A comma that opened a continuation line after a value was taken as an empty
// value, so every later value of the record went to the item after its own.
TEST(ValueReader, CommaOpeningAContinuationLineClosesTheValueAbove) {
    // "1 2" fills a and b, and the leading comma of ", 3" only ends the value 2, so 3 goes to c;
    // the second record then begins on the "4," line.
    ValueReader reader("in.dat", "1 2\n, 3\n4,\n, 5\n");
    int a = 0, b = 0, c = 0;
    reader.ReadRecord({{a, "a"}, {b, "b"}, {c, "c"}});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3);
    // A comma closing the line and another opening the next: an empty value between them.
    int d = 0, e = -1, f = 0;
    reader.ReadRecord({{d, "d"}, {e, "e"}, {f, "f"}});
    EXPECT_EQ(d, 4);
    EXPECT_EQ(e, -1);
    EXPECT_EQ(f, 5);
}

TEST(ValueReader, ListSpansLinesAndIgnoresTheRestOfTheLastLine) {
    // Tabs, CR-LF endings and a blank line all separate values: a to d take 1 to 4 (sum 10), and 5
    // and the text after it are dropped once the record is full. The next record reads 6 from its
    // own line, which leaves the reader at the end.
    ValueReader reader("in.dat", "1\t2\r\n\r\n  3 4 5 extra text\r\n6\r\n");
    int a = 0, b = 0, c = 0, d = 0;
    reader.ReadRecord({{a, "a"}, {b, "b"}, {c, "c"}, {d, "d"}});
    EXPECT_EQ(a + b + c + d, 10);
    int e = 0;
    reader.ReadRecord({{e, "e"}});
    EXPECT_EQ(e, 6);
    EXPECT_TRUE(reader.AtEnd());
}

struct RealCase {
    const char* text;
    double expected;
};

class RealValues : public ::testing::TestWithParam<RealCase> {};

TEST_P(RealValues, ReadsEveryRealForm) {
    ValueReader reader("in.dat", GetParam().text);
    double v = -1;
    reader.ReadRecord({{v, "v"}});
    EXPECT_DOUBLE_EQ(v, GetParam().expected);
}

// D works as an exponent marker like E, in either case, and a sign, a missing digit on either side
// of the point and a repeat count are all accepted.
INSTANTIATE_TEST_SUITE_P(Forms, RealValues,
                         ::testing::Values(RealCase{"15", 15.0}, RealCase{"1.5E3", 1500.0}, RealCase{"1.5D3", 1500.0},
                                           RealCase{"1.5d-3", 0.0015}, RealCase{"-.5", -0.5}, RealCase{"+2.", 2.0},
                                           RealCase{"2*4.5", 4.5}, RealCase{"1e+2", 100.0}),
    testing::NamedBy(&RealCase::text));

struct BadCase {
    const char* text;
    bool integerItem;
};

class UnreadableValues : public ::testing::TestWithParam<BadCase> {};

TEST_P(UnreadableValues, FailNamingFileLineAndItem) {
    ValueReader reader("soil.dat", std::string("\n") + GetParam().text + "\n");
    reader.ReadText(72, "title");
    int i = 0;
    double d = 0;
    try {
        if (GetParam().integerItem) {
            reader.ReadRecord({{i, "pile type"}});
        } else {
            reader.ReadRecord({{d, "pile type"}});
        }
        FAIL() << "no error for " << GetParam().text;
    } catch (const ReadError& e) {
        EXPECT_EQ(e.kind(), ReadError::Kind::Unreadable);
        EXPECT_EQ(e.file(), "soil.dat");
        EXPECT_EQ(e.line(), 2);
        EXPECT_EQ(e.item(), "pile type");
    }
}

// Integer items refuse a fraction, an exponent or a value too large for the item. Real items
// refuse an exponent with no digits on one side, a zero repeat count and 1e999, which is beyond
// the range of double.
INSTANTIATE_TEST_SUITE_P(Values, UnreadableValues,
                         ::testing::Values(BadCase{"1.5", true}, BadCase{"1E3", true}, BadCase{"abc", true},
                                           BadCase{"99999999999", true}, BadCase{"abc", false},
                                           BadCase{"1.5.2", false}, BadCase{"E5", false}, BadCase{"1.5E", false},
                                           BadCase{"0*3", false}, BadCase{"1e999", false}),
    [](const auto& info) {
        // "abc" appears for both kinds of item, so the Integer or Real prefix keeps the case names
        // apart.
        return (info.param.integerItem ? "Integer" : "Real") + testing::CaseName(info.param.text, info.index);
    });

TEST(ValueReader, EndOfFileBeforeTheListIsComplete) {
    // Two values fill a and b, then the input ends, so the error names "depth", the first item
    // left unfilled, and the line after the last one.
    ValueReader reader("cone.dat", "1 2\n");
    int a = 0, b = 0, c = 0;
    try {
        reader.ReadRecord({{a, "unused"}, {b, "count"}, {c, "depth"}});
        FAIL();
    } catch (const ReadError& e) {
        EXPECT_EQ(e.kind(), ReadError::Kind::EndOfFile);
        EXPECT_EQ(e.item(), "depth");
        EXPECT_EQ(e.line(), 2);
    }
}

TEST(ValueReader, TextFieldsArePaddedOrCut) {
    // Each ReadText takes one line: "ABC" is padded with spaces to 5 with the CR left out, and
    // "0123456789" is cut to 4. A third read finds no line left and throws.
    ValueReader reader("names.dat", "ABC\r\n0123456789\n");
    EXPECT_EQ(reader.ReadText(5, "version"), "ABC  ");
    EXPECT_EQ(reader.ReadText(4, "name"), "0123");
    EXPECT_THROW(reader.ReadText(4, "name"), ReadError);
}

}  // namespace
}  // namespace quarn
