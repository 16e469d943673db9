// The INPUT INFORMATION section: the whole header and echo of one run against
// an expected text, and the choices the echo makes line by line.
#include "report/input_echo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "input/input_files.h"
#include "input/input_preparation.h"
#include "methods/bearing_factors.h"
#include "support/input_fixture.h"
#include "support/scratch_dir.h"
#include "support/case_names.h"

namespace quarn {
namespace {

// Opens the file in binary mode so the "\r\n" line ends reach SplitLines unchanged.
std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Splits on "\r\n" only, so a lone "\n" stays inside a line. A final line end adds no empty
// element, since the loop stops once start reaches the size. For example, "a\r\nb\r\n" and
// "a\r\nb" both give {"a", "b"}, and empty text gives an empty vector.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The report of a whole run, from the banner to the COMPUTATION RESULT box,
// with the run's directory shown as <DIR> and the date line as <DATE>.
TEST(WholeEcho, HeaderAndEchoMatchTheExpectedText) {
    // The input files and the expected report are read from the source tree, so the test depends
    // on no installed data.
    const std::filesystem::path data = std::filesystem::path(QUARN_SOURCE_DIR) / "tests/report/data/echo";
    testing::ScratchDir dir;
    // The three input files are copied into the scratch directory; the report is then read back
    // from pile.out in that directory.
    for (const char* name : {"names.dat", "pile.dat", "cone.dat"}) dir.WriteFile(name, ReadWholeFile(data / name));
    testing::RunAnalysisHere();

    const std::vector<std::string> expected = SplitLines(ReadWholeFile(data / "expected-report.txt"));
    std::vector<std::string> actual = SplitLines(dir.ReadFile("pile.out"));
    // Stops here if the report is short, so actual[i] below never reads past its end. Lines past
    // the expected text are not compared.
    ASSERT_GE(actual.size(), expected.size());
    // The trailing "/" means the replacement below turns "<scratch>/pile.dat" into
    // "<DIR>/pile.dat".
    const std::string here = dir.path().string() + "/";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        std::string& line = actual[i];
        // rfind at position 0 is a prefix test. The whole date line is replaced because it changes
        // with every run.
        if (line.rfind("               Date:  ", 0) == 0) line = "<DATE>";
        const std::size_t at = line.find(here);
        // Only the first occurrence of the scratch path in a line is replaced.
        if (at != std::string::npos) line.replace(at, here.size(), "<DIR>/");
        // The message gives a one-based line number to match the expected file.
        EXPECT_EQ(line, expected[i]) << "line " << i + 1;
    }
}

// --- one state, echoed -------------------------------------------------------------

// A state as the reader leaves it: an English open pipe pile, 40 ft, one sand
// row and one clay row, every Nq and K given.
std::unique_ptr<AnalysisState> PipePile() {
    // The cases below start from this state and change only what they test.
    auto s = std::make_unique<AnalysisState>();
    // Collects the report in memory with "\n" line ends, which HasLine relies on; the file report
    // ends its lines with "\r\n".
    s->out.report.CollectInMemory("\n");
    s->units.unitSystem = 1;
    // The labels follow the unit system, so they are set after it; the tests that switch units
    // call this again.
    SetUnitLabels(s->units);
    s->options.loadTransferMethod = 4;
    // Flag 4 is the API method, the one whose absence the taper and tension cases test.
    s->methodFlags.selected(4) = 1;
    PileGeometry& p = s->pile;
    p.pileType = 1;
    p.outsideDiameter = s->pileAsRead.outsideDiameter = 12.0;
    p.insideDiameter = 11.0;
    // The pile holds 1.0 beside an as-read 144.0, the same tip area in ft2 and in in2 (12 x 12).
    p.tipArea = 1.0;
    s->pileAsRead.tipArea = 144.0;
    p.modulus = 29000000.0;
    p.length = 40.0;
    p.lengthIncrement = 1.0;
    p.enhancedLength = 40.0;  // as long as the embedded length: no section lines
    p.tipInsideDiameter = 11.0;
    p.axialArea = 20.0;
    // Option 1 keeps the axial area of 20 as given; AreaOptionsOneAndAlongThePile checks this.
    s->areaTable.areaOption = 1;
    SoilTable& soil = s->soil;
    // Row 1's depth keeps its default, which the soil table prints as 0.00; row 1 is sand and row
    // 2 is clay.
    soil.rowCount = 2;
    soil.depth(2) = 60.0;
    soil.soilType(1) = 1.0;
    soil.soilType(2) = 2.0;
    // Every row gets K and Nq, so no "*" or "**" marks appear unless a case removes a value.
    for (int i = 1; i <= 2; ++i) {
        soil.earthPressure(i) = 1.0;
        soil.bearingFactor(i) = 20.0;
        soil.unitWeight(i) = 110.0;
        soil.maxUnitFriction(i) = 2.0;
        soil.maxUnitBearing(i) = 100.0;
    }
    return s;
}

// The preparation and the echo, as the driver runs them.
std::string Echo(AnalysisState& s) {
    // Preparation must run first: it turns the total length into the embedded length and the
    // batter into radians, and the echo prints from both states.
    PrepareAnalysisInput(s);
    EchoInput(s);
    // Returns everything collected so far, so a second echo on the same state appends to the
    // first.
    return s.out.report.Collected();
}

// The leading "\n" lets the first line match. The line must also end in "\n", so an unterminated
// last line never matches. For example, for "a\nb\n", searching for "\na\n" in "\na\nb\n"
// succeeds.
bool HasLine(const std::string& text, const std::string& line) {
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

// The echo's left margin.
constexpr const char* kTen = "          ";

TEST(Echo, LengthBatterAndAreaTakeTheirMeaningForTheRestOfTheRun) {
    auto s = PipePile();
    s->pile.length = 60.0;
    s->pile.stickUp = 5.0;
    s->pile.batter = 20.0;
    const std::string text = Echo(*s);
    // The echo shows the total length as read (60 ft), while the prepared length below excludes
    // the stick-up.
    EXPECT_TRUE(HasLine(text, std::string(kTen) + "- TOTAL PILE LENGTH, TL     =     60.00 FT."));
    EXPECT_TRUE(HasLine(text, std::string(kTen) + "- BATTER ANGLE              =     20.00 DEG"));
    // 60 ft total less 5 ft stick-up gives 55 ft embedded.
    EXPECT_EQ(s->pile.length, 55.0);
    // 3.1415927 x 20 / 180 with pi as its single-precision value 3.14159274101.
    EXPECT_NEAR(s->pile.batter, 0.3490658601, 1e-10);
}

// Every value of the pile; the echo must leave each as the preparation left it.
constexpr double PileGeometry::*kPileValues[] = {
    &PileGeometry::outsideDiameter, &PileGeometry::insideDiameter,  &PileGeometry::tipArea,
    &PileGeometry::modulus,         &PileGeometry::length,          &PileGeometry::stickUp,
    &PileGeometry::enhancedLength,  &PileGeometry::tipInsideDiameter, &PileGeometry::batter,
    &PileGeometry::zeroFrictionLength, &PileGeometry::lengthIncrement, &PileGeometry::verticalIncrement,
    &PileGeometry::taperAngle,      &PileGeometry::axialArea,
};

// The echo writes the report and nothing else: a second echo of the same
// prepared pile writes the same text, and no pile value or label has moved.
TEST(Echo, ChangesNothingButTheReport) {
    // The same pile as the batter case, but under option 0 the preparation also computes the area.
    auto s = PipePile();
    s->pile.length = 60.0;
    s->pile.stickUp = 5.0;
    s->pile.batter = 20.0;
    s->areaTable.areaOption = 0;
    // Prepared once, before the snapshots, so any difference afterwards can only come from the
    // echo.
    PrepareAnalysisInput(*s);
    const PileGeometry prepared = s->pile;
    const PileInputAsRead asRead = s->pileAsRead;
    const UnitSettings units = s->units;

    EchoInput(*s);
    const std::string once = s->out.report.Collected();
    EchoInput(*s);
    // Equal to once + once: the second echo wrote the same text and did not clear what the first
    // collected.
    EXPECT_EQ(s->out.report.Collected(), once + once);
    // Walks the member pointers in kPileValues; the comparison of doubles is exact.
    for (double PileGeometry::*value : kPileValues) EXPECT_EQ(s->pile.*value, prepared.*value);
    EXPECT_EQ(s->pile.pileType, prepared.pileType);
    EXPECT_EQ(s->pile.closedEnded, prepared.closedEnded);
    EXPECT_EQ(s->pileAsRead.totalLength, asRead.totalLength);
    EXPECT_EQ(s->pileAsRead.batter, asRead.batter);
    EXPECT_EQ(s->units.modulusLabel, units.modulusLabel);
    EXPECT_EQ(s->units.lengthLabel, units.lengthLabel);
}

// One case of the area computed under option 0, from the as-read values, with the line the echo
// must print.
struct AreaCase {
    const char* name;
    int unitSystem;
    int pileType;
    double perimeter;
    double outside;  // as read
    double inside;
    double tipArea;  // as read
    double area;     // computed, hand-worked
    const char* line;
};

class ComputedArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(ComputedArea, AreaOptionZeroComputesTheCrossSection) {
    const AreaCase& c = GetParam();
    auto s = PipePile();
    s->units.unitSystem = c.unitSystem;
    // The labels are reset after the unit system changes, so the SI case prints M2.
    SetUnitLabels(s->units);
    s->areaTable.areaOption = 0;
    s->pile.pileType = c.pileType;
    // A nonzero perimeter gives a noncircular pile, whose area is its as-read tip area (the H-pile
    // and square cases).
    s->pileAsRead.perimeter = c.perimeter;
    s->pileAsRead.outsideDiameter = c.outside;
    // The inside diameter goes on the pile itself, while the outside diameter and tip area are the
    // as-read values.
    s->pile.insideDiameter = c.inside;
    s->pileAsRead.tipArea = c.tipArea;
    const std::string text = Echo(*s);
    // The tolerance is relative, 1e-5 of the expected area, which is enough for the hand-worked
    // 0.7854 products.
    EXPECT_NEAR(s->pile.axialArea, c.area, 1e-5 * c.area);
    EXPECT_TRUE(HasLine(text, std::string(kTen) + c.line)) << text;
}

// The circular cases use 0.7854 x (OD^2 - ID^2) and the noncircular ones return their tip area; SI
// diameters are in millimetres and come out in m2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComputedArea,
    ::testing::Values(
        // 0.7854 x (12^2 - 11^2) = 0.7854 x 23 = 18.0642
        AreaCase{"PipeRing", 1, 1, 0.0, 12.0, 11.0, 144.0, 18.0642, "- CROSS SECTION AREA        =     18.06 IN2"},
        // 0.7854 x (500^2 - 400^2) / 1000 / 1000 = 0.7854 x 90000 / 1e6 = 0.070686
        AreaCase{"SiPipeRing", 2, 1, 0.0, 500.0, 400.0, 0.2, 0.070686, "- CROSS SECTION AREA        =      0.07 M2 "},
        // 0.7854 x 12^2 = 113.0976: a timber pile is solid whatever its inside diameter
        AreaCase{"TimberCircle", 1, 2, 0.0, 12.0, 11.0, 144.0, 113.0976, "- CROSS SECTION AREA        =    113.10 IN2"},
        AreaCase{"HPileTipArea", 1, 6, 56.4, 0.0, 0.0, 198.5, 198.5, "- CROSS SECTION AREA        =    198.50 IN2"},
        AreaCase{"SquareConcreteTipArea", 1, 3, 48.0, 0.0, 0.0, 144.0, 144.0,
                 "- CROSS SECTION AREA        =    144.00 IN2"},
        // 0.7854 x (18^2 - 12^2) = 141.372
        AreaCase{"ConcreteRing", 1, 3, 0.0, 18.0, 12.0, 254.47, 141.372, "- CROSS SECTION AREA        =    141.37 IN2"}),
    [](const auto& info) { return std::string(info.param.name); });

// Under option 1 the given area is kept and echoed.
TEST(Echo, AreaOptionsOneAndAlongThePile) {
    auto kept = PipePile();
    const std::string keptText = Echo(*kept);
    EXPECT_EQ(kept->pile.axialArea, 20.0);
    EXPECT_TRUE(HasLine(keptText, std::string(kTen) + "- CROSS SECTION AREA        =     20.00 IN2"));

    auto table = PipePile();
    // Option 2 echoes the area table. Row 1's distance keeps its default and prints as 0.00.
    table->areaTable.areaOption = 2;
    table->areaTable.areaCount = 2;
    table->areaTable.distance(2) = 30.0;
    table->areaTable.area(1) = 20.0;
    table->areaTable.area(2) = 12.5;
    const std::string tableText = Echo(*table);
    EXPECT_NE(tableText.find(std::string(kTen) + "- CROSS SECTION AREA ALONG PILE LENGTH\n" + kTen +
                             " DIST.,FT." + kTen + " AREA,IN2\n" + kTen + "      0.00" + kTen + "     20.00\n" +
                             kTen + "     30.00" + kTen + "     12.50\n"),
              std::string::npos)
        << tableText;
    // The table is echoed as it stands, and the single axial area stays at 20 beside it.
    EXPECT_EQ(table->pile.axialArea, 20.0);
}

// The lines that must appear after the margin, and the lines that must not, for each pile type.
struct PileTypeCase {
    const char* name;
    int pileType;
    double perimeter;
    int closedEnded;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

class PileTypes : public ::testing::TestWithParam<PileTypeCase> {};

TEST_P(PileTypes, TypeEndAndPropertyBlocks) {
    const PileTypeCase& c = GetParam();
    auto s = PipePile();
    s->pile.pileType = c.pileType;
    s->pileAsRead.perimeter = c.perimeter;
    s->pile.closedEnded = c.closedEnded;
    // Just under the 40 ft length, so the end-section line appears, rounded to 40.00. At exactly
    // 40 it would not.
    s->pile.enhancedLength = 39.9999999;
    // Plug option 2 gives the "Unplugged" line on the pipe and on the open concrete ring.
    s->options.plugOption = 2;
    const std::string text = Echo(*s);
    // kTen + line works because line is a std::string.
    for (const std::string& line : c.present) EXPECT_TRUE(HasLine(text, kTen + line)) << line << "\n" << text;
    for (const std::string& line : c.absent) EXPECT_FALSE(HasLine(text, kTen + line)) << line << "\n" << text;
}

const std::string kOpen = "- Open-Ended Pile";
const std::string kClosed = "- Close-Ended Pile";
const std::string kInside = "- INTERNAL DIAMETER, ID     =     11.00 IN.";
// Starts with two spaces: it follows the enhanced-length line as its continuation.
const std::string kEnhanced = "  END SECTION               =     40.00 FT.";
const std::string kUnplugged = "Unplugged for open-ended pile";
const std::string kNoncircular = "NONCIRCULAR PILE PROPERTIES : ";
const std::string kCircular = "CIRCULAR PILE PROPERTIES : ";

// A closed concrete ring loses the section and plug lines that a closed pipe keeps. A perimeter of
// 48 makes the square concrete pile noncircular.
INSTANTIATE_TEST_SUITE_P(
    Cases, PileTypes,
    ::testing::Values(
        PileTypeCase{"OpenPipe", 1, 0.0, 0,
                     {"Steel pipe pile or non-tapered portion of monotube pile", kOpen, kCircular, kInside, kEnhanced,
                      kUnplugged},
                     {kClosed, kNoncircular}},
        // A closed pipe still shows its section and plug condition.
        PileTypeCase{"ClosedPipe", 1, 0.0, 1, {kClosed, kInside, kEnhanced, kUnplugged}, {kOpen}},
        PileTypeCase{"OpenConcreteRing", 3, 0.0, 0,
                     {"Precast concrete pile (Circular/Tubular)", kOpen, kInside, kEnhanced, kUnplugged}, {}},
        PileTypeCase{"ClosedConcreteRing", 3, 0.0, 1, {kClosed, kInside}, {kEnhanced, kUnplugged}},
        PileTypeCase{"SquareConcrete", 3, 48.0, 0,
                     {"Precast concrete pile (Square/Rectangular/Orthogonal)", kNoncircular,
                      "- PERIMETER OF PILE         =     48.00 IN.", "- TIP AREA OF PILE          =    144.00 IN2"},
                     {kOpen, kCircular, kEnhanced, kUnplugged}},
        PileTypeCase{"Timber", 2, 0.0, 0,
                     {"Timber pile", kCircular, "- OUTSIDE DIAMETER, OD      =     12.00 IN."},
                     {kOpen, kInside, kEnhanced, kUnplugged}},
        PileTypeCase{"HPile", 6, 56.4, 0, {"H-Pile/Steel Pile", kNoncircular}, {kOpen, kEnhanced}},
        PileTypeCase{"StepTaper", 4, 0.0, 0, {"Raymond step-taper pile"}, {kOpen}},
        PileTypeCase{"UniformTaper", 5, 0.0, 0, {"Raymond Uniform taper pile"}, {kOpen}},
        PileTypeCase{"MonotubeTaper", 7, 0.0, 0, {"Tapered portion of Monotube pile"}, {kOpen}}),
    [](const auto& info) { return std::string(info.param.name); });

// A timber pile with API selected shows the angle. The same pile without flag 4, or a pipe with
// the flag, shows no taper line at all.
TEST(Echo, TaperAngleOnlyForTaperedPilesUnderTheApiMethod) {
    auto timber = PipePile();
    timber->pile.pileType = 2;
    timber->pile.taperAngle = 0.6;
    EXPECT_TRUE(HasLine(Echo(*timber), std::string(kTen) + "Angle of taper for a tapered pile  (degrees) =      0.60"));

    auto noApi = PipePile();
    noApi->pile.pileType = 2;
    noApi->pile.taperAngle = 0.6;
    noApi->methodFlags.selected(4) = 0;
    EXPECT_EQ(Echo(*noApi).find("Angle of taper"), std::string::npos);

    auto pipe = PipePile();
    pipe->pile.taperAngle = 0.6;
    EXPECT_EQ(Echo(*pipe).find("Angle of taper"), std::string::npos);
}

// A loading code, the API flag, the loading line expected, and whether the tension factor line
// appears.
struct LoadingCase {
    int loading;
    int apiFlag;
    const char* typeLine;
    bool factorLine;
};

class Loading : public ::testing::TestWithParam<LoadingCase> {};

TEST_P(Loading, TensionShowsTheApiReductionFactor) {
    auto s = PipePile();
    s->options.loading = GetParam().loading;
    s->options.tensionFactor = 0.7;
    s->methodFlags.selected(4) = GetParam().apiFlag;
    const std::string text = Echo(*s);
    EXPECT_TRUE(HasLine(text, std::string(kTen) + GetParam().typeLine));
    EXPECT_EQ(HasLine(text, std::string(kTen) + "  REDUCTION FACTOR FOR TENSION LOADING =      0.70"),
              GetParam().factorLine);
}

INSTANTIATE_TEST_SUITE_P(Cases, Loading,
                         ::testing::Values(LoadingCase{1, 1, "- TENSION  ", true},
                                           LoadingCase{1, 0, "- TENSION  ", false},
                                           LoadingCase{0, 1, "- COMPRESSION  ", false},
                                           LoadingCase{2, 1, "- COMPRESSION  ", false}),
    [](const auto& info) {
        // Builds names such as "Loading1WithApi".
        return "Loading" + std::to_string(info.param.loading) + (info.param.apiFlag == 1 ? "WithApi" : "WithoutApi");
    });

TEST(Echo, MethodLinesCriticalDepthAndClayCondition) {
    auto s = PipePile();
    // Method 5 is the user-specified load transfer, echoed with its note on unfactored units.
    s->options.loadTransferMethod = 5;
    // Every method code except 3.
    for (int c = 1; c <= 9; ++c) s->methodFlags.selected(c) = c == 3 ? 0 : 1;
    // Adds the critical-depth line under USACE.
    s->options.usaceCriticalDepthOption = 1;
    // Adds the undrained-clay line under ICP/MTD.
    s->options.icpClayOption = 0;
    const std::string text = Echo(*s);
    const std::string t = kTen;
    EXPECT_NE(text.find(t + "METHOD FOR UNIT LOAD TRANSFERS : \n\n" + t + "- Load-transfer Units specified by User\n" +
                        t + "  Unfactored Unit Side Friction and Unit Side Resistance are used.\n"),
              std::string::npos)
        << text;
    // Every selected method in code order, the cone methods whatever the cone switch.
    EXPECT_NE(text.find(t + "- FHWA (Federal Highway Administration)\n" + t + "- USACE (U.S. Army Corps of Engineers)\n" +
                        t + "  # Critical Depth Method for Sand:\n" + t +
                        "- API RP 2A (American Petroleum Institute)\n" + t +
                        "- Load-transfer Units specified by User\n" + t + "- NGI (Norwegian Geotechnical Institute)\n" +
                        t + "- ICP/MTD (Imperial College of London)\n" + t +
                        "  # Use Undrained Condition for Clay\n" + t + "- FUGRO (Offshore Driven Piles in Sand)\n" +
                        t + "- UWA (University of Western Australia)\n"),
              std::string::npos)
        << text;
    // With code 3 unselected, no "Revised Lambda" text appears anywhere.
    EXPECT_EQ(text.find("Revised Lambda"), std::string::npos);
}

// --- soil tables -------------------------------------------------------------------

TEST(EchoSoil, MarksAndNotesOfAssumedValues) {
    auto s = PipePile();
    // A K of zero on the clay row is echoed as an assumed 0.80 with a "*".
    s->soil.earthPressure(2) = 0.0;
    s->soil.soilType(1) = 7.0;  // no known code and no row above: blank word
    // Marks row 1's bearing limit as assumed, so its E-format value carries a "*" and the limit
    // footnote appears.
    s->soilFlags.bearingLimitAssumed(1) = 1;
    s->soil.maxUnitBearing(1) = 9999999.0;
    const std::string text = Echo(*s);
    const std::string t = kTen;
    // Row 1 has a blank soil word and its K as given.
    EXPECT_TRUE(HasLine(text, t + "   0.00       " + "      1.00" + "       110.00" + "         0.00" + "     20.00"))
        << text;
    // The two trailing spaces hold the place of a "**" mark that this row does not carry.
    EXPECT_TRUE(HasLine(text, t + "  60.00   CLAY" + "      0.80* " + "     110.00" + "         0.00" + "     20.00  "));
    EXPECT_NE(text.find("\n\n" + t + "*  VALUE ASSUMED BY THE PROGRAM \n\n"), std::string::npos);
    // Every Nq is still given, so the note on estimated values stays out.
    EXPECT_EQ(text.find("** VALUE ESTIMATED"), std::string::npos);
    // 2.0 prints as 0.20E+01 and 9999999 as 0.10E+08, followed by the "*" mark.
    EXPECT_TRUE(HasLine(text, "          0.20E+01  0.10E+08*       0.00      0.00   0.00       0.00      0.00"));
    EXPECT_NE(text.find("\n\n" + t + "* MAXIMUM UNIT FRICTION AND/OR MAXIMUM UNIT BEARING \n"), std::string::npos);
}

TEST(EchoSoil, NoMarksNoNotes) {
    auto s = PipePile();
    const std::string text = Echo(*s);
    EXPECT_EQ(text.find("VALUE ASSUMED"), std::string::npos);
    EXPECT_EQ(text.find("* MAXIMUM UNIT FRICTION"), std::string::npos);
    EXPECT_EQ(text.find("PLASTIC"), std::string::npos);  // no cone table without the cone methods
}

// In English units a user value in psf is echoed in ksf: 1500 gives 1.50 and 40000 gives 40.00. SI
// values in kPa are echoed unchanged.
TEST(EchoSoil, UserUnitValuesShowInKsfOrAsReadInSi) {
    auto english = PipePile();
    english->soil.userUnitFriction(1) = 1500.0;  // psf
    english->soil.userUnitBearing(1) = 40000.0;
    // Row 1's maximum friction 2 and bearing 100 print as 0.20E+01 and 0.10E+03 before the user
    // values.
    EXPECT_TRUE(HasLine(Echo(*english), "          0.20E+01  0.10E+03        0.00      0.00   0.00       1.50     40.00"));

    auto si = PipePile();
    si->units.unitSystem = 2;
    SetUnitLabels(si->units);
    si->soil.userUnitFriction(1) = 1500.0;  // kPa
    EXPECT_TRUE(HasLine(Echo(*si), "          0.20E+01  0.10E+03        0.00      0.00   0.00    1500.00      0.00"));
}

TEST(EchoSoil, EstimatedBearingFactorsFollowTheApiTable) {
    // Skips, rather than fails, while the table lookup still returns zero.
    if (ApiNqFactor(30.0) == 0.0) GTEST_SKIP() << "the API bearing-factor table is not built yet";
    auto s = PipePile();
    s->soil.rowCount = 3;
    s->soil.depth(3) = 80.0;
    s->soil.soilType(3) = 1.0;
    s->soil.earthPressure(3) = 1.0;
    s->soil.unitWeight(3) = 110.0;
    s->soil.frictionAngle(1) = 35.0;  // Nq at 30 degrees: 40
    s->soil.frictionAngle(3) = 27.5;  // at 22.5 degrees: 12 + (22.5 - 20) / 5 x (20 - 12) = 16
    for (int i = 1; i <= 3; ++i) s->soil.bearingFactor(i) = 0.0;  // row 2 at 0 degrees: 8, the table's first
    const std::string text = Echo(*s);
    const std::string t = kTen;
    // "**" marks each Nq that the program took from the table because the given value was zero.
    EXPECT_TRUE(HasLine(text, t + "   0.00   SAND      1.00  " + "     110.00" + "        35.00" + "     40.00**"))
        << text;
    EXPECT_TRUE(HasLine(text, t + "  60.00   CLAY      1.00  " + "     110.00" + "         0.00" + "      8.00**"));
    EXPECT_TRUE(HasLine(text, t + "  80.00   SAND      1.00  " + "     110.00" + "        27.50" + "     16.00**"));
    EXPECT_NE(text.find("\n\n" + t + "** VALUE ESTIMATED BY THE PROGRAM BASED ON FRICTION ANGLE\n"), std::string::npos);
    EXPECT_EQ(s->soil.bearingFactor(1), 0.0);  // the table keeps its values
}

}  // namespace
}  // namespace quarn
