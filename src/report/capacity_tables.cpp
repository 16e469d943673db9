// The capacity tables of the report and their rows in the plot data file.
//
// Every table has one of six shapes: compression or tension, by length along
// the pile (a battered pile, with a column of the depth below ground) or by
// penetration (a vertical pile), and, in compression, with or without the
// plug columns of an open-ended pile whose plug the program decides.
#include "report/capacity_tables.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "report/plot_file.h"
#include "state/file_names.h"
#include "textio/layout.h"
#include "textio/output_errors.h"

namespace quarn {

namespace {

// An inside diameter below this is a solid or closed section: no soil plug.
constexpr double kOpenPileDiameter = 1e-10f;

// ShapeOf picks one shape per table. The heading, the row layout and the values pushed into each
// row all branch on that same shape, so a new shape needs a case in every switch and in both
// column tests.
enum class TableShape {
    CompressionByLength,
    CompressionByLengthWithPlug,
    CompressionByPenetration,
    CompressionByPenetrationWithPlug,
    TensionByLength,
    TensionByPenetration,
};

// The by-length shapes add a depth-below-ground column right after the pile length, both in the
// unit labels and in every row.
bool HasDepthColumn(TableShape shape) {
    return shape == TableShape::CompressionByLength || shape == TableShape::CompressionByLengthWithPlug ||
           shape == TableShape::TensionByLength;
}

// Only the two plug shapes add the plug mark after the end bearing and the plug length after the
// capacity.
bool HasPlugColumns(TableShape shape) {
    return shape == TableShape::CompressionByLengthWithPlug || shape == TableShape::CompressionByPenetrationWithPlug;
}

// Only an open pile whose plug the program decides shows the plug columns,
// and only in compression; the user's load-transfer units never do.
TableShape ShapeOf(const AnalysisState& state, MethodCode method) {
    const PileGeometry& pile = state.pile;
    // Any nonzero batter, positive or negative, prints by length.
    const bool byLength = pile.batter != 0.0;
    // Tension is decided first, so the plug tests below never apply to it.
    if (state.options.loading == 1) {
        return byLength ? TableShape::TensionByLength : TableShape::TensionByPenetration;
    }
    // All four tests must pass: not the user's units, an inside diameter at or above the open-pile
    // limit, not marked closed-ended, and plug option 0. An open pile with plug option 1, for
    // example, gets a table without plug columns.
    const bool plug = method != MethodCode::UserUnits && pile.insideDiameter >= kOpenPileDiameter &&
                      pile.closedEnded != 1 && state.options.plugOption == 0;
    if (byLength) return plug ? TableShape::CompressionByLengthWithPlug : TableShape::CompressionByLength;
    return plug ? TableShape::CompressionByPenetrationWithPlug : TableShape::CompressionByPenetration;
}

// The boxed title, after three empty lines.
const Layout& TitleBox(MethodCode method) {
    // Each box is three empty lines, a star line, the name line and a second star line at the same
    // indent. The star count equals the name line's width (18 for the GENERAL box), so changing a
    // name means changing the count and the indent with it.
    static const Layout kGeneral(R"(/, /, /, 29X, 18("*"), /, 29X, "* GENERAL METHOD *", /, 29X, 18("*"))");
    static const Layout kFhwa(R"(/, /, /, 28X, 22("*"), /, 28X, "*  FED. HWY. METHOD  *", /, 28X, 22("*"))");
    static const Layout kUsace(R"(/, /, /, 28X, 22("*"), /, 28X, "* ARMY CORPS METHOD  *", /, 28X, 22("*"))");
    static const Layout kLambda(R"(/, /, /, 28X, 22("*"), /, 28X, "*  LAMBDA 2 METHOD   *", /, 28X, 22("*"))");
    static const Layout kApi(R"(/, /, /, 28X, 22("*"), /, 28X, "*  API RP-2A (2010)  *", /, 28X, 22("*"))");
    static const Layout kNgi(
        R"(/, /, /, 10X, 52("*"), /, 10X, "*  NORWEIGIAN GEOTECHNICAL INSTITUTE (NGI) METHOD  *", /, 10X, 52("*"))");
    static const Layout kIcp(R"(/, /, /, 20X, 35("*"), /, 20X, "*  IMPERIAL COLLEGE (MTD) METHOD  *", /, 20X, 35("*"))");
    static const Layout kFugro(R"(/, /, /, 20X, 35("*"), /, 20X, "*    FUGRO 2004 (FUGRO) METHOD    *", /, 20X, 35("*"))");
    static const Layout kUwa(
        R"(/, /, /, 13X, 45("*"), /, 13X, "*  UNIV. OF WESTERN AUSTRALIA (UWA) METHOD  *", /, 13X, 45("*"))");
    switch (method) {
        case MethodCode::UserUnits: return kGeneral;
        case MethodCode::Fhwa: return kFhwa;
        case MethodCode::Usace: return kUsace;
        case MethodCode::Lambda: return kLambda;
        case MethodCode::Api: return kApi;
        case MethodCode::Ngi: return kNgi;
        case MethodCode::Icp: return kIcp;
        case MethodCode::Fugro: return kFugro;
        case MethodCode::Uwa: return kUwa;
    }
    // Reached only for a value outside the listed codes.
    return kApi;
}

// An empty line, the two column-title lines and the unit line.  The GENERAL
// table's compression-by-length heading sets its second line apart.
const Layout& ColumnHeading(TableShape shape, MethodCode method) {
    // The A3 fields take the unit labels in the order PrintHeading pushes them. There are five
    // here (length, length, then three forces), four in the by-penetration headings, and one more
    // length for the plug column.
    static const Layout kCompressionByLength(
        R"(/, 10X, "PILE LENGTH      DEPTH      TOTAL SKIN       END       ULTIMATE", )"
        R"(/, 10X, "BELOW GND.    BELOW GND.    FRICTION       BEARING     CAPACITY", )"
        R"(/, 10X, 4X, A3, 10X, A3, 10X, A3, 11X, A3, 10X, A3)");
    // Differs from the heading above only in the spacing of its second line.
    static const Layout kGeneralCompressionByLength(
        R"(/, 10X, "PILE LENGTH      DEPTH      TOTAL SKIN       END       ULTIMATE", )"
        R"(/, 10X, "BELOW GND.    BELOW GND.    FRICTION        BEARING    CAPACITY", )"
        R"(/, 10X, 4X, A3, 10X, A3, 10X, A3, 11X, A3, 10X, A3)");
    static const Layout kCompressionByLengthWithPlug(
        R"(/, 10X, "PILE LENGTH      DEPTH      TOTAL SKIN       END       ULTIMATE", 8X, "PLUG", )"
        R"(/, 10X, "BELOW GND.    BELOW GND.    FRICTION       BEARING     CAPACITY", 7X, "LENGTH", )"
        R"(/, 10X, 4X, A3, 10X, A3, 10X, A3, 11X, A3, 10X, A3, 10X, A3)");
    static const Layout kCompressionByPenetration(
        R"(/, 10X, "   PILE       TOTAL SKIN       END       ULTIMATE", )"
        R"(/, 10X, "PENETRATION   FRICTION       BEARING     CAPACITY", )"
        R"(/, 10X, 4X, A3, 10X, A3, 11X, A3, 10X, A3)");
    static const Layout kCompressionByPenetrationWithPlug(
        R"(/, 10X, "   PILE       TOTAL SKIN       END       ULTIMATE", 8X, "PLUG", )"
        R"(/, 10X, "PENETRATION   FRICTION       BEARING     CAPACITY", 7X, "LENGTH", )"
        R"(/, 10X, 4X, A3, 10X, A3, 11X, A3, 10X, A3, 10X, A3)");
    static const Layout kTensionByLength(
        R"(/, 10X, "PILE LENGTH      DEPTH      TOTAL SKIN       SELF      ULTIMATE", )"
        R"(/, 10X, "BELOW GND.    BELOW GND.    FRICTION        WEIGHT     CAPACITY", )"
        R"(/, 10X, 4X, A3, 10X, A3, 10X, A3, 11X, A3, 10X, A3)");
    static const Layout kTensionByPenetration(
        R"(/, 10X, "   PILE       TOTAL SKIN       SELF      ULTIMATE", )"
        R"(/, 10X, "PENETRATION   FRICTION        WEIGHT     CAPACITY", )"
        R"(/, 10X, 4X, A3, 10X, A3, 11X, A3, 10X, A3)");
    switch (shape) {
        case TableShape::CompressionByLength:
            return method == MethodCode::UserUnits ? kGeneralCompressionByLength : kCompressionByLength;
        case TableShape::CompressionByLengthWithPlug: return kCompressionByLengthWithPlug;
        case TableShape::CompressionByPenetration: return kCompressionByPenetration;
        case TableShape::CompressionByPenetrationWithPlug: return kCompressionByPenetrationWithPlug;
        case TableShape::TensionByLength: return kTensionByLength;
        case TableShape::TensionByPenetration: return kTensionByPenetration;
    }
    return kCompressionByPenetration;
}

const Layout& RowLayout(TableShape shape) {
    static const Layout kLengthRow(R"(11X, F7.2, 6X, F7.2, 6X, F8.1, 6X, F8.1, 4X, F9.1)");
    // The A1 field directly after the end bearing carries the plug mark, so the capacity follows
    // it with one column less of spacing than in the plain length row.
    static const Layout kLengthRowWithPlug(R"(11X, F7.2, 6X, F7.2, 6X, F8.1, 6X, F8.1, A1, 3X, F9.1, 3X, F9.2)");
    static const Layout kPenetrationRow(R"(11X, F7.2, 6X, F8.1, 6X, F8.1, 4X, F9.1)");
    static const Layout kPenetrationRowWithPlug(R"(11X, F7.2, 6X, F8.1, 6X, F8.1, A1, 3X, F9.1, 3X, F9.2)");
    switch (shape) {
        case TableShape::CompressionByLength:
        case TableShape::TensionByLength: return kLengthRow;
        case TableShape::CompressionByLengthWithPlug: return kLengthRowWithPlug;
        case TableShape::CompressionByPenetration:
        case TableShape::TensionByPenetration: return kPenetrationRow;
        case TableShape::CompressionByPenetrationWithPlug: return kPenetrationRowWithPlug;
    }
    return kPenetrationRow;
}

// The table as the report names it in its title box.
const char* TableName(MethodCode method) {
    switch (method) {
        case MethodCode::UserUnits: return "GENERAL";
        case MethodCode::Fhwa: return "FHWA";
        case MethodCode::Usace: return "USACE";
        case MethodCode::Lambda: return "LAMBDA 2";
        case MethodCode::Api: return "API RP-2A";
        case MethodCode::Ngi: return "NGI";
        case MethodCode::Icp: return "ICP";
        case MethodCode::Fugro: return "FUGRO";
        case MethodCode::Uwa: return "UWA";
    }
    return "API RP-2A";
}

// "the ICP capacity table, penetration 35.00 FT.", for the message of a value
// that cannot be written.
std::string RowName(const AnalysisState& state, MethodCode method, TableShape shape, double position) {
    // The buffer holds the position at two decimals; snprintf cuts a longer text short rather than
    // writing past the buffer.
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.2f", position);
    // By-length tables name the position as a pile length and the others as a penetration,
    // matching the first column.
    return std::string("the ") + TableName(method) + " capacity table, " +
           (HasDepthColumn(shape) ? "pile length " : "penetration ") + shown + " " + TrimmedName(state.units.lengthLabel);
}

void PrintHeading(AnalysisState& state, MethodCode method, TableShape shape) {
    const std::string& length = state.units.lengthLabel;
    const std::string& force = state.units.forceLabel;
    Write(state.out.report, TitleBox(method));
    // A compression-by-length table with plug columns, for example, gets length, length, force,
    // force, force and length: six labels for its six A3 fields.
    std::vector<FieldValue> labels{length};
    if (HasDepthColumn(shape)) labels.push_back(length);
    labels.insert(labels.end(), {force, force, force});
    if (HasPlugColumns(shape)) labels.push_back(length);
    WriteRecord(state.out.report, ColumnHeading(shape, method), labels);
}

}  // namespace

// Picks, by method, the tables that the rows read: side resistance, end bearing, capacity, plug
// length and unit side friction, with the method's result slot for the plug state.
CapacityTableSource TableSourceOf(AnalysisState& state, MethodCode method) {
    MethodResults& r = state.results;
    const int slot = SlotOfMethod(Code(method));
    switch (method) {
        case MethodCode::UserUnits:
            // The user's units give no plug length. It is read only in plug shapes, and ShapeOf
            // never gives those to this method. Only this method passes the profile.
            return {slot, r.userSideResistance, r.userEndBearing, r.generalCapacity, nullptr,
                    state.profile.userUnitFriction, &state.profile};
        case MethodCode::Fhwa:
            // FHWA, USACE and LAMBDA 2 keep their own side or capacity tables. LAMBDA 2 reads the
            // same tip and plug tables as the methods below.
            return {slot, state.locals.fhwa.cumulativeSideResistance, r.fhwaTipCapacity, r.fhwaCapacity,
                    &r.fhwaPlugLength, state.locals.fhwa.unitFriction, nullptr};
        case MethodCode::Usace:
            return {slot, state.side.cumulativeSide, r.usaceTipCapacity, r.usaceCapacity, &r.usacePlugLength,
                    state.side.unitFriction, nullptr};
        case MethodCode::Lambda:
            return {slot, state.locals.lambda.cumulativeSideResistance, state.capacity.tipCapacity, r.lambdaCapacity,
                    &state.capacity.plugLength, state.locals.lambda.unitFriction, nullptr};
        case MethodCode::Api:
        case MethodCode::Ngi:
        case MethodCode::Icp:
        case MethodCode::Fugro:
        // These five fall through to the shared tables, so each of their tables shows whatever
        // those tables hold when it is printed.
        case MethodCode::Uwa: break;
    }
    return {slot, state.side.cumulativeSide, state.capacity.tipCapacity, r.sharedCapacity, &state.capacity.plugLength,
            state.side.limitedUnitSide, nullptr};
}

std::vector<int> PrintedNodes(int nodeCount, int printInterval) {
    // An interval below 1 prints every node. The counter is long long so that adding a large
    // interval near INT_MAX cannot overflow.
    const long long k = printInterval < 1 ? 1 : printInterval;
    std::vector<int> nodes;
    for (long long j = 1; j <= nodeCount; j += k) nodes.push_back(static_cast<int>(j));
    // The last node always closes the table: 10 nodes at interval 4 print 1, 5, 9 and 10. With no
    // nodes the vector stays empty and back() is never read.
    if (nodeCount >= 1 && nodes.back() != nodeCount) nodes.push_back(nodeCount);
    return nodes;
}

// Writes the heading, then one report line and one plot-data row for each printed node.
void PrintCapacityTable(AnalysisState& state, MethodCode method) {
    const CapacityTableSource source = TableSourceOf(state, method);
    const TableShape shape = ShapeOf(state, method);
    const double cosBatter = std::cos(state.pile.batter);
    PrintHeading(state, method, shape);
    for (int j : PrintedNodes(state.nodes.nodeCount, state.options.printInterval)) {
        // Plug state 2 in the method's slot puts a star beside the end bearing, and any other
        // state leaves a space. The mark is worked out for every shape but pushed only in plug
        // shapes.
        const std::string_view plugMark = state.results.plugState(j, source.slot) == 2 ? "*" : " ";
        const double position = state.nodes.nodeDepth(j);
        std::vector<FieldValue> row{position};
        // The depth below ground is the length along the pile times the cosine of the batter:
        // 20.00 at a batter of 0.1 rad gives 19.90.
        if (HasDepthColumn(shape)) row.push_back(position * cosBatter);
        row.insert(row.end(), {source.sideResistance(j), source.endBearing(j)});
        if (HasPlugColumns(shape)) row.push_back(plugMark);
        row.push_back(source.capacity(j));
        // The only place plugLength is dereferenced, and only in a plug shape.
        if (HasPlugColumns(shape)) row.push_back((*source.plugLength)(j));
        // The report line is written before the plot row, so a failure in the plot row comes after
        // that line is already in the report.
        try {
            WriteRecord(state.out.report, RowLayout(shape), row);
            WriteCapacityRow(state, position, source.sideResistance(j), source.endBearing(j), source.capacity(j),
                             source.UnitSideFrictionAt(j));
        } catch (const ComputationError& e) {
            // The error is rethrown as the one Within returns for this row's name, which places
            // the failure by table and position.
            throw e.Within(RowName(state, method, shape, position));
        }
    }
}

}  // namespace quarn
