// The capacity tables: the six shapes with their headings and rows character
// for character, the boxed titles, the plug mark and plug length of each
// method's slot, the printed nodes, and the capacity rows of the plot file.
#include "report/capacity_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "driver/run_pile_analysis.h"
#include "support/case_names.h"

namespace quarn {
namespace {

// Splits collected output into lines and checks that each one ended in CR LF. getline strips only
// the LF, so every raw line must still end in '\r'; that CR is then dropped so the expected
// strings carry no line-end characters.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // A line that is empty after getline also fails this check, so the blank lines of a report
        // must be written as CR LF and never as a lone LF.
        EXPECT_FALSE(line.empty() || line.back() != '\r') << "line without CR LF: " << line;
        // The guard keeps pop_back off an empty line after a failed expectation, so one bad line
        // does not stop the rest from being split and compared.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Builds the fixed runs of blanks that the column titles and unit lines below are made of; the
// cast is needed because string's count parameter is a size_t.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

template <typename... Args>
std::string Printf(const char* format, Args... args) {
    char buf[256];
    std::snprintf(buf, sizeof buf, format, args...);
    return buf;
}

// A fresh state with memory channels and English labels.
struct TableFixture {
    AnalysisState state;

    // Memory channels make the report and plot text readable through Collected(). The labels are
    // three-character strings because they fill A3 unit fields. An interval of 1 gives every node
    // a row unless a test sets another.
    TableFixture() {
        state.out.report.CollectInMemory();
        state.out.plot.CollectInMemory();
        state.units.unitSystem = 1;
        state.units.lengthLabel = "FT.";
        state.units.forceLabel = "KIP";
        state.options.printInterval = 1;
    }

    // Nodes along the pile at (j - 1) x increment.
    void Nodes(int count, double increment) {
        // Nodes(2, 2.5) gives depths 0 and 2.5. Node 1 always sits at the head, which is why the
        // first row of every table shows 0.00.
        state.nodes.nodeCount = count;
        for (int j = 1; j <= count; ++j) state.nodes.nodeDepth(j) = (j - 1) * increment;
    }
};

// The four row layouts: by length (with a depth column) or by penetration, each with or without
// the plug mark and plug-length columns.
enum class Shape { Length, LengthPlug, Penetration, PenetrationPlug };

struct ShapeCase {
    const char* name;
    MethodCode method;
    int loading;
    double batter;  // radians
    double insideDiameter;
    // 1 closes the end, which together with a zero inside diameter keeps the plug columns off in
    // the cases below.
    int closedEnded;
    // In the cases below, 0 leaves the plug to the program and shows the plug columns for an open
    // pipe, 1 gives it plugged and 2 unplugged; both 1 and 2 drop the columns.
    int plugOption;
    // True swaps the labels for "M. " and "KN." in the test body; the column lines must then carry
    // those labels.
    bool si;
    Shape shape;
    std::vector<std::string> columnLines;  // the two title lines and the unit line
};

// Lets googletest print a failing case by its name instead of dumping the struct bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class TableShapes : public ::testing::TestWithParam<ShapeCase> {};

constexpr double kTwentyDegrees = 0.3490658503988659;  // 20 x pi / 180

// Column titles, transcribed from the table shapes.
const std::string kLengthTitle = "PILE LENGTH      DEPTH      TOTAL SKIN       END       ULTIMATE";
const std::string kLengthSecond = "BELOW GND.    BELOW GND.    FRICTION       BEARING     CAPACITY";
const std::string kPenetrationTitle = "   PILE       TOTAL SKIN       END       ULTIMATE";
const std::string kPenetrationSecond = "PENETRATION   FRICTION       BEARING     CAPACITY";
// Tension headings put SELF WEIGHT where END BEARING was. SELF and WEIGHT end in the same columns
// as END and BEARING, so the ULTIMATE CAPACITY column keeps its place.
const std::string kTensionLengthTitle = "PILE LENGTH      DEPTH      TOTAL SKIN       SELF      ULTIMATE";
const std::string kTensionLengthSecond = "BELOW GND.    BELOW GND.    FRICTION        WEIGHT     CAPACITY";
const std::string kTensionPenetrationTitle = "   PILE       TOTAL SKIN       SELF      ULTIMATE";
const std::string kTensionPenetrationSecond = "PENETRATION   FRICTION        WEIGHT     CAPACITY";
// Unit lines: 10X, 4X, A3, 10X, A3, ... with the labels of each shape.
const std::string kLengthUnits = Blanks(14) + "FT." + Blanks(10) + "FT." + Blanks(10) + "KIP" + Blanks(11) + "KIP" +
                                 Blanks(10) + "KIP";
// The same as kLengthUnits less the depth column's "FT." and the 10 blanks before it: 14 + FT. +
// 10 + KIP + 11 + KIP + 10 + KIP.
const std::string kPenetrationUnits = Blanks(14) + "FT." + Blanks(10) + "KIP" + Blanks(11) + "KIP" + Blanks(10) + "KIP";

// Node 2 of every fixture lies 2.5 along the pile; its plug is decided
// unplugged (the mark) while node 1's is plugged.  Compression rows show a
// skin friction of 123.45, an end bearing of 6.78 and their sum 130.23;
// tension rows a self weight of -6.78 and the sum 116.67.  Plug length 3.5.
TEST_P(TableShapes, HeadingAndRowsCharacterForCharacter) {
    const ShapeCase& c = GetParam();
    TableFixture f;
    AnalysisState& s = f.state;
    // The SI labels are three characters with a trailing blank, so the unit line keeps its width
    // and no field shifts.
    if (c.si) {
        s.units.lengthLabel = "M. ";
        s.units.forceLabel = "KN.";
    }
    s.options.loading = c.loading;
    s.pile.batter = c.batter;
    s.pile.insideDiameter = c.insideDiameter;
    s.pile.closedEnded = c.closedEnded;
    s.options.plugOption = c.plugOption;
    // Exactly two nodes, matching the two expected rows built below: node 1 at the head and node 2
    // at 2.5.
    f.Nodes(2, 2.5);
    // In these cases loading 1 is tension, which swaps the end-bearing column for self weight.
    const bool tension = c.loading == 1;
    const double end = tension ? -6.78 : 6.78;
    const double capacity = tension ? 116.67 : 130.23;
    // SlotOfMethod picks this method's column in plugState. Node 1's state 1 leaves a blank in the
    // mark field, and node 2's state 2 is what prints the '*'.
    const int slot = SlotOfMethod(Code(c.method));
    s.results.plugState(1, slot) = 1;
    s.results.plugState(2, slot) = 2;
    // Every source a table may read gets the same values, so the shape alone decides the lines.
    for (NodeTable* side : {&s.results.userSideResistance, &s.side.cumulativeSide,
                            &s.locals.fhwa.cumulativeSideResistance, &s.locals.lambda.cumulativeSideResistance}) {
        (*side)(2) = 123.45;
    }
    // Only node 2 is written. Row 1 is expected to be all zeros, so this test relies on the arrays
    // starting at zero.
    for (NodeTable* e : {&s.results.userEndBearing, &s.results.fhwaTipCapacity, &s.results.usaceTipCapacity,
                         &s.capacity.tipCapacity}) {
        (*e)(2) = end;
    }
    for (NodeTable* u : {&s.results.generalCapacity, &s.results.fhwaCapacity, &s.results.usaceCapacity,
                         &s.results.lambdaCapacity, &s.results.sharedCapacity}) {
        (*u)(2) = capacity;
    }
    for (NodeTable* p : {&s.results.fhwaPlugLength, &s.results.usacePlugLength, &s.capacity.plugLength}) {
        (*p)(2) = 3.5;
    }

    // Writes the heading and one row per printed node to the report channel, and the capacity rows
    // to the plot channel.
    PrintCapacityTable(s, c.method);

    const std::vector<std::string> lines = LinesOf(s.out.report.Collected());
    // Twelve lines: three blanks (0 to 2), the boxed title (3 to 5, checked by TitleBoxes), a
    // blank (6), the three column lines (7 to 9) and one row per node (10 and 11).
    ASSERT_EQ(lines.size(), 12u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[i], "");
    EXPECT_EQ(lines[6], "");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[7 + i], c.columnLines[i]);
    // Depth below ground on the by-length rows: 2.5 x cos(batter), 2.5 x 0.93969 = 2.349
    // at 20 degrees and 2.49997 at half a degree.
    const double depth = 2.5 * std::cos(c.batter);
    std::string row1, row2;
    switch (c.shape) {
        case Shape::Length:
            // Length row: 11 blanks, length F7.2, 6 blanks, depth F7.2, then skin, end and
            // capacity as F8.1, F8.1 and F9.1 with 6, 6 and 4 blanks before them. Row 1 is the
            // head, so every field is zero.
            row1 = Printf("%11s%7.2f%6s%7.2f%6s%8.1f%6s%8.1f%4s%9.1f", "", 0.0, "", 0.0, "", 0.0, "", 0.0, "", 0.0);
            row2 = Printf("%11s%7.2f%6s%7.2f%6s%8.1f%6s%8.1f%4s%9.1f", "", 2.5, "", depth, "", 123.45, "", end, "",
                          capacity);
            break;
        case Shape::LengthPlug:
            // With plug columns, the 4 blanks before the capacity become a one-character mark plus
            // 3 blanks, and 3 blanks and an F9.2 plug length follow. Node 1 is plugged, so its
            // mark is a blank.
            row1 = Printf("%11s%7.2f%6s%7.2f%6s%8.1f%6s%8.1f %3s%9.1f%3s%9.2f", "", 0.0, "", 0.0, "", 0.0, "", 0.0,
                          "", 0.0, "", 0.0);
            // The '*' marks node 2's unplugged state, and plug length 3.5 prints as "     3.50".
            row2 = Printf("%11s%7.2f%6s%7.2f%6s%8.1f%6s%8.1f*%3s%9.1f%3s%9.2f", "", 2.5, "", depth, "", 123.45, "",
                          end, "", capacity, "", 3.5);
            break;
        case Shape::Penetration:
            // The penetration shapes have no depth field, so the position along the pile is
            // followed directly by the skin friction.
            row1 = Printf("%11s%7.2f%6s%8.1f%6s%8.1f%4s%9.1f", "", 0.0, "", 0.0, "", 0.0, "", 0.0);
            row2 = Printf("%11s%7.2f%6s%8.1f%6s%8.1f%4s%9.1f", "", 2.5, "", 123.45, "", end, "", capacity);
            break;
        case Shape::PenetrationPlug:
            row1 = Printf("%11s%7.2f%6s%8.1f%6s%8.1f %3s%9.1f%3s%9.2f", "", 0.0, "", 0.0, "", 0.0, "", 0.0, "", 0.0);
            row2 = Printf("%11s%7.2f%6s%8.1f%6s%8.1f*%3s%9.1f%3s%9.2f", "", 2.5, "", 123.45, "", end, "", capacity, "",
                          3.5);
            break;
    }
    // Only the two data rows differ between shapes; the blank and title lines were checked above.
    EXPECT_EQ(lines[10], row1);
    EXPECT_EQ(lines[11], row2);
    // The capacity row has the position along the pile and no plug columns.
    const std::vector<std::string> plot = LinesOf(s.out.plot.Collected());
    // One plot line per printed node, and nothing else: no heading lines go to the plot channel.
    ASSERT_EQ(plot.size(), 2u);
    // The last F9.3 field is a unit side value; nothing feeds it here, so it is 0.0. TableSources
    // checks which array each method reads for it.
    EXPECT_EQ(plot[1], Printf("  %7.2f  %8.1f  %8.1f  %9.1f  %9.3f", 2.5, 123.45, end, capacity, 0.0));
}

// Base case: a vertical, closed-ended API pile in compression, giving the plain penetration shape.
// Variant derives the plug-related cases from it.
const ShapeCase kApiPenetration{"PenetrationClosed",
                                MethodCode::Api,
                                0,
                                0.0,
                                0.0,
                                1,
                                0,
                                false,
                                Shape::Penetration,
                                {Blanks(10) + kPenetrationTitle, Blanks(10) + kPenetrationSecond,
                                 kPenetrationUnits}};

// Takes the base by value, so kApiPenetration stays intact. Each variant keeps the base's shape
// and column lines, so it asserts that its inputs still give no plug columns. loading defaults to
// 0, compression.
ShapeCase Variant(ShapeCase base, const char* name, double insideDiameter, int closedEnded, int plugOption,
                  int loading = 0) {
    base.name = name;
    base.insideDiameter = insideDiameter;
    base.closedEnded = closedEnded;
    base.plugOption = plugOption;
    base.loading = loading;
    return base;
}

// The last argument names each instance by ShapeCase::name, so the names must be unique and usable
// as test names.
INSTANTIATE_TEST_SUITE_P(
    Shapes, TableShapes,
    ::testing::Values(
        kApiPenetration,
        // An open pipe whose plug the program decides gets the plug columns.
        ShapeCase{"PenetrationWithPlug",
                  MethodCode::Api,
                  0,
                  0.0,
                  1.5,
                  0,
                  0,
                  false,
                  Shape::PenetrationPlug,
                  {Blanks(10) + kPenetrationTitle + Blanks(8) + "PLUG",
                   Blanks(10) + kPenetrationSecond + Blanks(7) + "LENGTH",
                   kPenetrationUnits + Blanks(10) + "FT."}},
        // The same pipe loses them with the plug given, closed, solid or in tension.
        Variant(kApiPenetration, "PluggedByOption", 1.5, 0, 1),
        Variant(kApiPenetration, "UnpluggedByOption", 1.5, 0, 2),
        Variant(kApiPenetration, "ClosedEnd", 1.5, 1, 0),
        Variant(kApiPenetration, "NoInsideDiameter", 0.0, 0, 0),
        ShapeCase{"TensionByPenetration",
                  MethodCode::Api,
                  1,
                  0.0,
                  1.5,
                  0,
                  0,
                  false,
                  Shape::Penetration,
                  {Blanks(10) + kTensionPenetrationTitle, Blanks(10) + kTensionPenetrationSecond,
                   kPenetrationUnits}},
        ShapeCase{"LengthClosed",
                  MethodCode::Api,
                  0,
                  kTwentyDegrees,
                  0.0,
                  1,
                  0,
                  false,
                  Shape::Length,
                  {Blanks(10) + kLengthTitle, Blanks(10) + kLengthSecond, kLengthUnits}},
        // Any batter other than 0 gives the by-length shapes: 0.5 degrees.
        ShapeCase{"LengthWithPlugHalfDegree",
                  MethodCode::Api,
                  0,
                  0.008726646,
                  1.5,
                  0,
                  0,
                  false,
                  Shape::LengthPlug,
                  {Blanks(10) + kLengthTitle + Blanks(8) + "PLUG", Blanks(10) + kLengthSecond + Blanks(7) + "LENGTH",
                   kLengthUnits + Blanks(10) + "FT."}},
        ShapeCase{"TensionByLength",
                  MethodCode::Api,
                  1,
                  kTwentyDegrees,
                  1.5,
                  0,
                  0,
                  false,
                  Shape::Length,
                  {Blanks(10) + kTensionLengthTitle, Blanks(10) + kTensionLengthSecond, kLengthUnits}},
        // SI labels keep their blanks; the plug column's unit ends the line with one.
        ShapeCase{"SiWithPlug",
                  MethodCode::Api,
                  0,
                  0.0,
                  40.0,
                  0,
                  0,
                  true,
                  Shape::PenetrationPlug,
                  {Blanks(10) + kPenetrationTitle + Blanks(8) + "PLUG",
                   Blanks(10) + kPenetrationSecond + Blanks(7) + "LENGTH",
                   Blanks(14) + "M. " + Blanks(10) + "KN." + Blanks(11) + "KN." + Blanks(10) + "KN." + Blanks(10) +
                       "M. "}},
        // The GENERAL table never has the plug columns, and its by-length
        // heading has a second line of its own.
        ShapeCase{"GeneralOpenPipe",
                  MethodCode::UserUnits,
                  0,
                  0.0,
                  1.5,
                  0,
                  0,
                  false,
                  Shape::Penetration,
                  {Blanks(10) + kPenetrationTitle, Blanks(10) + kPenetrationSecond, kPenetrationUnits}},
        ShapeCase{"GeneralByLength",
                  MethodCode::UserUnits,
                  0,
                  kTwentyDegrees,
                  1.5,
                  0,
                  0,
                  false,
                  Shape::Length,
                  {Blanks(10) + kLengthTitle,
                   Blanks(10) + "BELOW GND.    BELOW GND.    FRICTION        BEARING    CAPACITY",
                   kLengthUnits}},
        ShapeCase{"GeneralTensionByLength",
                  MethodCode::UserUnits,
                  1,
                  kTwentyDegrees,
                  0.0,
                  1,
                  0,
                  false,
                  Shape::Length,
                  {Blanks(10) + kTensionLengthTitle, Blanks(10) + kTensionLengthSecond, kLengthUnits}}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// indent is the blanks before the box, stars the width of the two star rules, and title the exact
// middle line.
struct TitleCase {
    MethodCode method;
    int indent;
    int stars;
    const char* title;
};

class TitleBoxes : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleBoxes, BoxedTitleOfEachMethod) {
    const TitleCase& c = GetParam();
    TableFixture f;
    f.state.pile.closedEnded = 1;
    f.Nodes(1, 1.0);
    PrintCapacityTable(f.state, c.method);
    const std::vector<std::string> lines = LinesOf(f.state.out.report.Collected());
    ASSERT_GE(lines.size(), 6u);
    const std::string rule = Blanks(c.indent) + std::string(static_cast<std::size_t>(c.stars), '*');
    EXPECT_EQ(lines[3], rule);
    EXPECT_EQ(lines[4], Blanks(c.indent) + c.title);
    EXPECT_EQ(lines[5], rule);
    // The star rule must span the title exactly, so changing a title without its star count fails
    // here.
    EXPECT_EQ(std::string(c.title).size(), static_cast<std::size_t>(c.stars));
}

INSTANTIATE_TEST_SUITE_P(
    Methods, TitleBoxes,
    ::testing::Values(TitleCase{MethodCode::UserUnits, 29, 18, "* GENERAL METHOD *"},
                      TitleCase{MethodCode::Fhwa, 28, 22, "*  FED. HWY. METHOD  *"},
                      TitleCase{MethodCode::Usace, 28, 22, "* ARMY CORPS METHOD  *"},
                      TitleCase{MethodCode::Lambda, 28, 22, "*  LAMBDA 2 METHOD   *"},
                      TitleCase{MethodCode::Api, 28, 22, "*  API RP-2A (2010)  *"},
                      TitleCase{MethodCode::Ngi, 10, 52, "*  NORWEIGIAN GEOTECHNICAL INSTITUTE (NGI) METHOD  *"},
                      TitleCase{MethodCode::Icp, 20, 35, "*  IMPERIAL COLLEGE (MTD) METHOD  *"},
                      TitleCase{MethodCode::Fugro, 20, 35, "*    FUGRO 2004 (FUGRO) METHOD    *"},
                      TitleCase{MethodCode::Uwa, 13, 45, "*  UNIV. OF WESTERN AUSTRALIA (UWA) METHOD  *"}),
    testing::NamedBy(&TitleCase::title));

// The values the method's one row and plot line should show, each tied to a distinct source array
// set in the test below.
struct SourceCase {
    MethodCode method;
    double side, end, capacity, plugLength, unitSide;
};

// Identifies a failing instance by the method's code rather than by its numbers.
void PrintTo(const SourceCase& c, std::ostream* os) { *os << "method " << Code(c.method); }

class TableSources : public ::testing::TestWithParam<SourceCase> {};

// Every array a table may read holds a value of its own, and every plug
// state but the method's own slot says unplugged: a table that reads a
// neighbour's array or slot shows the wrong number or a mark.
TEST_P(TableSources, EachMethodReadsItsOwnArraysAndSlot) {
    const SourceCase& c = GetParam();
    TableFixture f;
    AnalysisState& s = f.state;
    s.pile.insideDiameter = 1.5;  // open pipe, plug computed: the plug columns show
    // One node at the head, so each table has a single row whose position prints as 0.00.
    f.Nodes(1, 1.0);
    MethodResults& r = s.results;
    // Each source gets a value of its own (skin 1 to 4, end 10 to 40, capacity 100 to 500, plug
    // 1.25 to 3.25, unit side 0.111 to 0.555), so the printed number names the array it came from.
    r.userSideResistance(1) = 1.0;
    s.locals.fhwa.cumulativeSideResistance(1) = 2.0;
    s.side.cumulativeSide(1) = 3.0;
    s.locals.lambda.cumulativeSideResistance(1) = 4.0;
    r.userEndBearing(1) = 10.0;
    r.fhwaTipCapacity(1) = 20.0;
    r.usaceTipCapacity(1) = 30.0;
    s.capacity.tipCapacity(1) = 40.0;
    r.generalCapacity(1) = 100.0;
    r.fhwaCapacity(1) = 200.0;
    r.usaceCapacity(1) = 300.0;
    r.lambdaCapacity(1) = 400.0;
    r.sharedCapacity(1) = 500.0;
    r.fhwaPlugLength(1) = 1.25;
    r.usacePlugLength(1) = 2.25;
    s.capacity.plugLength(1) = 3.25;
    s.profile.userUnitFriction(1) = 0.111;
    s.locals.fhwa.unitFriction(1) = 0.222;
    s.side.unitFriction(1) = 0.333;
    s.locals.lambda.unitFriction(1) = 0.444;
    s.side.limitedUnitSide(1) = 0.555;
    const int own = SlotOfMethod(Code(c.method));
    // Slots run from 1 to kMethodCount.
    for (int slot = 1; slot <= kMethodCount; ++slot) r.plugState(1, slot) = slot == own ? 1 : 2;

    PrintCapacityTable(s, c.method);

    const std::vector<std::string> lines = LinesOf(s.out.report.Collected());
    // The GENERAL table drops the plug columns even for this open pipe, as in GeneralOpenPipe, so
    // its row uses the plain penetration format.
    const std::string expectedRow =
        c.method == MethodCode::UserUnits
            ? Printf("%11s%7.2f%6s%8.1f%6s%8.1f%4s%9.1f", "", 0.0, "", c.side, "", c.end, "", c.capacity)
            : Printf("%11s%7.2f%6s%8.1f%6s%8.1f %3s%9.1f%3s%9.2f", "", 0.0, "", c.side, "", c.end, "", c.capacity, "",
                     c.plugLength);
    // With one node, the last report line is the table's only data row.
    EXPECT_EQ(lines.back(), expectedRow);
    const std::vector<std::string> plot = LinesOf(s.out.plot.Collected());
    ASSERT_EQ(plot.size(), 1u);
    // The plot line has the same shape for every method, plug columns or not; only the values and
    // the unit side differ.
    EXPECT_EQ(plot[0], Printf("  %7.2f  %8.1f  %8.1f  %9.1f  %9.3f", 0.0, c.side, c.end, c.capacity, c.unitSide));
}

// API, NGI, ICP, FUGRO and UWA all expect the shared sources: skin 3.0 from side.cumulativeSide,
// end 40.0 from capacity.tipCapacity, 500.0 from sharedCapacity, plug 3.25 from
// capacity.plugLength, and 0.555 from side.limitedUnitSide instead of the side.unitFriction that
// USACE reads.
INSTANTIATE_TEST_SUITE_P(Methods, TableSources,
                         ::testing::Values(SourceCase{MethodCode::UserUnits, 1.0, 10.0, 100.0, 0.0, 0.111},
                                           SourceCase{MethodCode::Fhwa, 2.0, 20.0, 200.0, 1.25, 0.222},
                                           SourceCase{MethodCode::Usace, 3.0, 30.0, 300.0, 2.25, 0.333},
                                           SourceCase{MethodCode::Lambda, 4.0, 40.0, 400.0, 3.25, 0.444},
                                           SourceCase{MethodCode::Api, 3.0, 40.0, 500.0, 3.25, 0.555},
                                           SourceCase{MethodCode::Ngi, 3.0, 40.0, 500.0, 3.25, 0.555},
                                           SourceCase{MethodCode::Icp, 3.0, 40.0, 500.0, 3.25, 0.555},
                                           SourceCase{MethodCode::Fugro, 3.0, 40.0, 500.0, 3.25, 0.555},
                                           SourceCase{MethodCode::Uwa, 3.0, 40.0, 500.0, 3.25, 0.555}),
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf("method", static_cast<int>(p.method));
    });

// nodes lists the 1-based node numbers expected to get a row, in order.
struct PrintedNodeCase {
    int nodeCount;
    int printInterval;
    std::vector<int> nodes;
};

void PrintTo(const PrintedNodeCase& c, std::ostream* os) {
    *os << c.nodeCount << " nodes, interval " << c.printInterval;
}

class PrintedNodeRule : public ::testing::TestWithParam<PrintedNodeCase> {};

// Rows at nodes 1, 1 + k, 1 + 2k, ... and always the last one, no node twice;
// the row count is the one the node grid announces to the plot file.
TEST_P(PrintedNodeRule, RowsAtEveryKthNodeAndTheLast) {
    const PrintedNodeCase& c = GetParam();
    TableFixture f;
    AnalysisState& s = f.state;
    // A closed end keeps the plug columns off, so each plot row starts with the position field.
    s.pile.closedEnded = 1;
    s.pile.lengthIncrement = 1.0;
    // Length 7 with increment 1 should give 8 nodes; the assert checks that FormNodeGrid forms
    // nodeCount nodes from these inputs.
    s.pile.length = c.nodeCount - 1;
    s.options.printInterval = c.printInterval;
    FormNodeGrid(s);
    ASSERT_EQ(s.nodes.nodeCount, c.nodeCount);
    // The row count the grid announces must equal the number of rows the table later writes.
    EXPECT_EQ(s.nodes.printedRowCount, static_cast<int>(c.nodes.size()));
    // Resets the depths to (j - 1) x 1.0, so a row's first field is its node number less one.
    f.Nodes(c.nodeCount, 1.0);

    PrintCapacityTable(s, MethodCode::Api);

    std::vector<int> printed;
    // stoi skips the leading blanks and stops at the point: node 4's row starts "     3.00", which
    // gives 3, plus 1 is 4.
    for (const std::string& row : LinesOf(s.out.plot.Collected())) printed.push_back(std::stoi(row) + 1);
    EXPECT_EQ(printed, c.nodes);
    // PrintedNodes lists the same rule directly and must agree with the rows actually written.
    EXPECT_EQ(PrintedNodes(c.nodeCount, c.printInterval), c.nodes);
}

// For 8 nodes at interval 3, the steps give 1, 4, 7 and the last node 8 is added. For 7 at 2, the
// last node 7 is already a step and is not repeated. Any interval of at least count - 1, such as 4
// or 9 for 5 nodes, gives just the head and the last node.
INSTANTIATE_TEST_SUITE_P(Grids, PrintedNodeRule,
                         ::testing::Values(PrintedNodeCase{8, 3, {1, 4, 7, 8}}, PrintedNodeCase{7, 2, {1, 3, 5, 7}},
                                           PrintedNodeCase{5, 1, {1, 2, 3, 4, 5}}, PrintedNodeCase{5, 5, {1, 5}},
                                           PrintedNodeCase{5, 4, {1, 5}}, PrintedNodeCase{5, 9, {1, 5}},
                                           PrintedNodeCase{1, 3, {1}}, PrintedNodeCase{11, 3, {1, 4, 7, 10, 11}},
                                           PrintedNodeCase{11, 5, {1, 6, 11}}),
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf("nodes", p.nodeCount, "interval", p.printInterval);
    });

// A single node, an embedded length shorter than one increment: one row at 0.00.
TEST(PrintedNodeRule, SingleNodeGivesOneRowAtTheHead) {
    TableFixture f;
    f.state.pile.closedEnded = 1;
    f.state.pile.lengthIncrement = 1.0;
    // Length 0.6 is less than the 1.0 increment, so only the head node is formed.
    f.state.pile.length = 0.6;
    FormNodeGrid(f.state);
    EXPECT_EQ(f.state.nodes.nodeCount, 1);
    EXPECT_EQ(f.state.nodes.printedRowCount, 1);
    f.Nodes(1, 1.0);
    PrintCapacityTable(f.state, MethodCode::Fhwa);
    const std::vector<std::string> plot = LinesOf(f.state.out.plot.Collected());
    ASSERT_EQ(plot.size(), 1u);
    // Two blanks and an F7.2 zero make the nine characters "     0.00".
    EXPECT_EQ(plot[0].substr(0, 9), "     0.00");
}

// A value beyond its field prints as asterisks and the table goes on.
TEST(CapacityTableRows, OverflowPrintsAsterisks) {
    TableFixture f;
    f.state.pile.closedEnded = 1;
    // Two nodes, but only node 1's row is checked; node 2 just shows that the table goes on past
    // the overflow.
    f.Nodes(2, 1.0);
    // 123456789.0 needs 11 characters, more than F8.1's eight.
    f.state.side.cumulativeSide(1) = 123456789.0;  // beyond F8.1
    PrintCapacityTable(f.state, MethodCode::Api);
    const std::vector<std::string> lines = LinesOf(f.state.out.report.Collected());
    // The overflow does not cut the output short: all twelve lines are still written.
    ASSERT_EQ(lines.size(), 12u);
    // printf would widen the field instead, so this row is built by hand. The eight asterisks fill
    // exactly the F8.1 width, and the fields around them keep their places.
    EXPECT_EQ(lines[10], Blanks(11) + "   0.00" + Blanks(6) + "********" + Blanks(6) + "     0.0" + Blanks(4) +
                             "      0.0");
}

}  // namespace
}  // namespace quarn
