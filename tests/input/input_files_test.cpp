// The readers of names.dat, the input data file and the cone-resistance file:
// conversions, defaults, sentinels, switches and the input errors of a run.
#include "input/input_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>

#include "state/input_error.h"
#include "support/input_fixture.h"
#include "support/scratch_dir.h"

namespace quarn {
namespace {

using testing::InputFixture;

// Builds a fresh state on the heap and runs the input-data reader over the fixture's whole text,
// so each test starts from an untouched AnalysisState. The reader is labelled "in.dat", which is
// the file name any input error from this read would carry.
std::unique_ptr<AnalysisState> ReadFixture(const InputFixture& input) {
    auto state = std::make_unique<AnalysisState>();
    ValueReader reader("in.dat", input.Text());
    ReadInputData(*state, reader);
    return state;
}

// --- soil rows -------------------------------------------------------------

TEST(SoilRows, SandRowMovesItsBlowCountBeforeTheEnglishDivision) {
    InputFixture input;
    // The fixture's soilRows alternate between records: slot 2k-2 holds record 8a of soil row k
    // and slot 2k-1 holds record 8b. Slot 1 is therefore the 8b record of row 1 and slot 5 the 8b
    // record of row 3, and the tests below read their values back through rows 1 and 3.
    input.soilRows[1] = "0 0 0 25 7 0 0 0 0 1 1 0 0 0";   // sand: 25 in column 10, 7 in column 11
    input.soilRows[5] = "0 0 1000 25 7 0 0 0 0 1 1 0 0 0";  // clay: the same two values
    const auto state = ReadFixture(input);
    const SoilTable& soil = state->soil;
    // In a sand row the value in the remolded-strength column is not kept as a strength. It is
    // read as 0 and its 25 turns up as the blow count, as the next check shows.
    EXPECT_EQ(soil.remoldedStrength(1), 0.0);
    EXPECT_EQ(soil.blowCount(1), 25.0);  // moved as read, not divided by 1000
    // In the clay row the same column is an English stress and is divided by 1000: 25 psf gives
    // 0.025 ksf.
    EXPECT_DOUBLE_EQ(soil.remoldedStrength(3), 0.025);  // clay keeps it: 25 psf is 0.025 ksf
    EXPECT_EQ(soil.blowCount(3), 7.0);                  // the yield stress ratio stays as read
}

// Only the stress columns are divided by 1000. Cone resistance, the user's unit values, the LRFD
// factors, the movements and the residual ratio come back exactly as written.
TEST(SoilRows, EnglishStressesGoToKsfAndTheRestStaysAsRead) {
    InputFixture input;
    // Columns 7 to 20: 1500 2500 800 300 2 | PI 25, qc 40000, user 1500 and 30000 psf, LRFD 0.9 0.8, 3, 0.2, 0.85.
    input.soilRows[5] = "0 0 800 300 2 25 40000 1500 30000 0.9 0.8 3 0.2 0.85";
    // Replaces the leading "0 0" (three characters) with "1500 2500". The row then reads 1500 2500
    // 800 300 2 25 ..., which is 14 values with the two limits first.
    input.soilRows[5].replace(0, 3, "1500 2500");
    const auto state = ReadFixture(input);
    const SoilTable& soil = state->soil;
    // 1500 psf / 1000 = 1.5 ksf, and likewise 2500 gives 2.5, 800 gives 0.8 and 300 gives 0.3 in
    // the checks below.
    EXPECT_DOUBLE_EQ(soil.maxUnitFriction(3), 1.5);
    EXPECT_DOUBLE_EQ(soil.maxUnitBearing(3), 2.5);
    EXPECT_DOUBLE_EQ(soil.shearStrength(3), 0.8);
    EXPECT_DOUBLE_EQ(soil.remoldedStrength(3), 0.3);
    EXPECT_EQ(soil.blowCount(3), 2.0);
    EXPECT_EQ(soil.plasticIndex(3), 25.0);
    EXPECT_EQ(soil.coneResistance(3), 40000.0);
    // The user's unit friction and bearing stay in psf: 1500 and 30000 are not divided, unlike the
    // limits in columns 7 and 8.
    EXPECT_EQ(soil.userUnitFriction(3), 1500.0);
    EXPECT_EQ(soil.userUnitBearing(3), 30000.0);
    EXPECT_EQ(soil.frictionFactor(3), 0.9);
    EXPECT_EQ(soil.bearingFactorLrfd(3), 0.8);
    EXPECT_EQ(soil.caseOrTipMovement(3), 3.0);
    EXPECT_EQ(soil.peakMovement(3), 0.2);  // inches in English: not converted
    EXPECT_EQ(soil.residualRatio(3), 0.85);
}

// Record 2 holds the unit system, print interval, soil row count and pile end code, so "2 1 4 0"
// switches the run to SI units while keeping 4 soil rows.
TEST(SoilRows, SiPeakMovementGoesFromMillimetresToMetres) {
    InputFixture input;
    input.record2 = "2 1 4 0";
    input.soilRows[5] = "0 0 50 20 2 20 0 0 0 1 1 5 5 0";  // column 18 holds 5, column 19 holds 5 mm
    const auto state = ReadFixture(input);
    // The SI peak movement is read in millimetres and stored in metres: 5 / 1000 = 0.005. The
    // case-or-tip movement and the shear strength stay as read.
    EXPECT_DOUBLE_EQ(state->soil.peakMovement(3), 0.005);
    EXPECT_EQ(state->soil.caseOrTipMovement(3), 5.0);
    EXPECT_EQ(state->soil.shearStrength(3), 50.0);  // kPa as read
}

// One row of the limit table: the text placed in columns 7 and 8 of a soil row's 8b record, and
// the friction and bearing limits expected after reading. Each limit comes with the assumed-limit
// flag the reader should set, which is 1 when the limit was replaced by the sentinel.
struct LimitCase {
    const char* name;
    const char* columns7And8;  // as read, English psf
    double friction;           // stored, ksf
    int frictionAssumed;
    double bearing;
    int bearingAssumed;
};

class SoilLimits : public ::testing::TestWithParam<LimitCase> {};

// Writes the case's two limits into slot 3, the 8b record of soil row 2, and pads it with fixed
// values to 14 columns. The row-3 check ties this to the fixture's own rows, which carry no limits
// and so must always be flagged.
TEST_P(SoilLimits, MissingLimitsBecomeTheSentinelWithTheirFlag) {
    const LimitCase& c = GetParam();
    InputFixture input;
    input.soilRows[3] = std::string(c.columns7And8) + " 0 30 0 0 0 0 0 1 1 0 0 0";
    const auto state = ReadFixture(input);
    EXPECT_DOUBLE_EQ(state->soil.maxUnitFriction(2), c.friction);
    EXPECT_EQ(state->soilFlags.frictionLimitAssumed(2), c.frictionAssumed);
    EXPECT_DOUBLE_EQ(state->soil.maxUnitBearing(2), c.bearing);
    EXPECT_EQ(state->soilFlags.bearingLimitAssumed(2), c.bearingAssumed);
    EXPECT_EQ(state->soilFlags.frictionLimitAssumed(3), 1);  // the fixture's clay rows give no limits
}

// The cases are traced as follows. "0 500": a zero friction limit becomes 9999999 with flag 1,
// while 500 psf becomes 0.5 ksf with flag 0. "1700 200000" gives 1.7 and 200. "5e-8 0" falls below
// the threshold only once divided, so both limits become sentinels. Negative limits count as
// absent. The last argument names each case after its name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoilLimits,
    ::testing::Values(LimitCase{"NoFrictionLimit", "0 500", 9999999.0, 1, 0.5, 0},
                      LimitCase{"BothGiven", "1700 200000", 1.7, 0, 200.0, 0},
                      // 5e-8 psf is 5e-11 ksf: below the threshold only after the division.
                      LimitCase{"TinyAfterDivision", "5e-8 0", 9999999.0, 1, 9999999.0, 1},
                      LimitCase{"NegativeIsNoLimit", "-1 -1", 9999999.0, 1, 9999999.0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The weights are the unit weights of four soil rows at depths 0, 20, 20 and 60. The expected
// value is the water-table depth the reader should derive, and 99999 stands for no submerged row.
struct WaterCase {
    const char* name;
    int unitSystem;
    double weights[4];  // rows at 0, 20, 20, 60
    double expected;
};

class WaterTable : public ::testing::TestWithParam<WaterCase> {};

// Builds four record-8a rows: two sand rows (type 1) and two clay rows (type 2). Only the unit
// weight changes from case to case.
TEST_P(WaterTable, FirstSubmergedRowInInputOrderWins) {
    const WaterCase& c = GetParam();
    InputFixture input;
    input.record2 = std::to_string(c.unitSystem) + " 1 4 0";
    const char* depths[4] = {"0", "20", "20", "60"};
    const char* types[4] = {"1", "1", "2", "2"};
    for (int r = 0; r < 4; ++r) {
        std::ostringstream row;
        // A record 8a is six values: depth, soil type, a zero, unit weight, 30 and a zero. The
        // unit weight goes in fourth place.
        row << depths[r] << " " << types[r] << " 0 " << c.weights[r] << " 30 0";
        // Even slots 0, 2, 4 and 6 are the 8a records of soil rows 1 to 4, so the 8b records of
        // the fixture stay in place.
        input.soilRows[static_cast<std::size_t>(2 * r)] = row.str();
    }
    EXPECT_EQ(ReadFixture(input)->soil.waterTableDepth, c.expected);
}

// The water table is the depth of the first row whose weight lies strictly below 75 in English
// units or 12 in SI units. ThirdRow: 120 and 110 are dry and 60 at depth 20 is the first wet row,
// giving 20. A weight of exactly 75 counts as dry, so "all 75" gives 99999, while 74.9 is wet. In
// SI, 11.5 lies below 12, giving 20, and 12 is dry.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaterTable,
    ::testing::Values(WaterCase{"ThirdRow", 1, {120, 110, 60, 50}, 20.0},
                      WaterCase{"FirstRow", 1, {62.4, 110, 60, 50}, 0.0},
                      WaterCase{"ExactlyThresholdIsDry", 1, {120, 75, 75, 75}, 99999.0},
                      WaterCase{"JustBelowThreshold", 1, {120, 110, 74.9, 50}, 20.0},
                      WaterCase{"SiThreshold12", 2, {19, 12, 11.5, 9}, 20.0},
                      WaterCase{"SiAllDry", 2, {19, 18, 17, 12}, 99999.0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- pile records ------------------------------------------------------------

TEST(PileRecords, PerimeterMakesTheCircleOfEqualPerimeter) {
    // Record 3 holds, in order: perimeter, tip area, outside diameter, inside diameter, modulus,
    // total length and stick-up. A perimeter other than 0 marks a noncircular pile.
    InputFixture input;
    input.record3 = "40 100 12 11 29000000 40 0";
    const auto state = ReadFixture(input);
    // 40 / 3.1416 with pi as its single-precision value 3.14159989357.
    EXPECT_NEAR(state->pile.outsideDiameter, 12.73236611, 1e-8);
    EXPECT_EQ(state->pile.insideDiameter, 0.0);
    EXPECT_EQ(state->pileAsRead.perimeter, 40.0);
    EXPECT_EQ(state->pileAsRead.outsideDiameter, 12.0);  // kept for the echo
}

// The default fixture writes a tip area of 144 in2, which English units turn into 144 / 144 = 1
// ft2. In SI the 0.5 m2 is stored as read, and in both systems pileAsRead keeps the written value.
TEST(PileRecords, TipAreaGoesToSquareFeetOnlyInEnglish) {
    InputFixture english;
    const auto e = ReadFixture(english);  // 144 in2
    EXPECT_DOUBLE_EQ(e->pile.tipArea, 1.0);
    EXPECT_EQ(e->pileAsRead.tipArea, 144.0);

    InputFixture si;
    si.record2 = "2 1 4 0";
    si.record3 = "0 0.5 300 280 30000000 40 0";
    const auto s = ReadFixture(si);
    EXPECT_EQ(s->pile.tipArea, 0.5);
    EXPECT_EQ(s->pileAsRead.tipArea, 0.5);
}

// Without a record 4, the enhanced section takes the inside diameter from record 3 (11) and a
// length of the total length minus 1e-7. The expected value is 40 - 1e-7, within 1e-12.
TEST(PileRecords, EnhancedSection) {
    InputFixture none;
    const auto n = ReadFixture(none);
    EXPECT_EQ(n->pile.tipInsideDiameter, 11.0);  // the inside diameter of record 3
    EXPECT_NEAR(n->pile.enhancedLength, 40.0 - 1e-7, 1e-12);

    InputFixture given;
    // Record 4 holds the enhanced length, the tip inside diameter and the batter angle, and all
    // three are stored as read.
    given.record4 = "3 10 5";
    const auto g = ReadFixture(given);
    EXPECT_EQ(g->pile.enhancedLength, 3.0);
    EXPECT_EQ(g->pile.tipInsideDiameter, 10.0);
    EXPECT_EQ(g->pile.batter, 5.0);  // degrees as read

    // A noncircular pile has no inside diameter, so neither has its tip.
    InputFixture square;
    // A perimeter of 48 makes the pile noncircular, so the tip inside diameter becomes 0 even
    // though record 3 gives 11.
    square.record3 = "48 144 12 11 29000000 40 0";
    EXPECT_EQ(ReadFixture(square)->pile.tipInsideDiameter, 0.0);
}

TEST(PileRecords, RecordsFiveToSevenFillTheirFields) {
    InputFixture input;
    // Record 5 holds, in order: zero-friction length, length increment, pile type, taper angle,
    // load-transfer method, cone-method switch and side-resistance option. Method 9 is a
    // cone-based method in the whole-run checks further on, and here it is paired with cone switch
    // 1.
    input.record5 = "2.5 0.5 7 1.5 9 1 1";
    // Record 6 is nine method flags. The alternating 1 0 pattern makes the expected flag of method
    // c simply c % 2.
    input.record6 = "1 0 1 0 1 0 1 0 1";
    // Record 7 holds the deepest profile depth and the axial area.
    input.record7 = "75 30.5";
    const auto state = ReadFixture(input);
    EXPECT_EQ(state->pile.zeroFrictionLength, 2.5);
    EXPECT_EQ(state->pile.lengthIncrement, 0.5);
    EXPECT_EQ(state->pile.pileType, 7);
    EXPECT_EQ(state->pile.taperAngle, 1.5);
    EXPECT_EQ(state->options.loadTransferMethod, 9);
    EXPECT_EQ(state->options.cptMethods, 1);
    EXPECT_EQ(state->options.sideResistanceOption, 1);
    for (int c = 1; c <= 9; ++c) EXPECT_EQ(state->methodFlags.selected(c), c % 2) << c;
    EXPECT_EQ(state->soil.deepestProfileDepth, 75.0);
    EXPECT_EQ(state->pile.axialArea, 30.5);
}

TEST(PileRecords, PrintIntervalBelowOneIsOne) {
    // Both a zero and a negative print interval are raised to 1. Each value gets its own fixture
    // so that one read cannot affect the other.
    for (const char* interval : {"0", "-3"}) {
        InputFixture input;
        input.record2 = std::string("1 ") + interval + " 4 0";
        EXPECT_EQ(ReadFixture(input)->options.printInterval, 1) << interval;
    }
}

// --- switched blocks -----------------------------------------------------------

TEST(SwitchedBlocks, VerificationSwitchZeroReadsNoCount) {
    // With switch 0, record 9 is that single value. The next line of the file is already record
    // 10: loading code 1 and tension factor 0.7.
    InputFixture input;
    input.record9 = "0";
    input.record10 = "1 0.7";
    const auto state = ReadFixture(input);
    EXPECT_EQ(state->verification.count, 0);
    EXPECT_EQ(state->options.loading, 1);
    EXPECT_EQ(state->options.tensionFactor, 0.7);
}

TEST(SwitchedBlocks, VerificationSwitchOneReadsItsDepthsBeforeTheLoading) {
    InputFixture input;
    // Switch 1 is followed by a count and then one depth per line: here 3 depths, 10, 20.5 and 30.
    // Record 10 is read only after them.
    input.record9 = "1\n3\n10\n20.5\n30";
    input.record10 = "1 0.7";
    const auto state = ReadFixture(input);
    ASSERT_EQ(state->verification.count, 3);
    EXPECT_EQ(state->verification.depth(2), 20.5);
    EXPECT_EQ(state->verification.depth(3), 30.0);
    EXPECT_EQ(state->options.tensionFactor, 0.7);
}

TEST(SwitchedBlocks, OtherRecordsAfterTheSoil) {
    InputFixture input;
    // Record 11 holds the ICP clay option, the plug option and the USACE long-pile switch.
    input.record11 = "1 2 1";
    // Record 12 starts with the area count and the area option, followed by one distance-and-area
    // row per count: 2 rows here, the second being distance 40 and area 15.
    input.record12 = "2 2\n0 20\n40 15";
    // Record 13 holds the USACE critical-depth option and the critical depth.
    input.record13 = "2 12.5";
    const auto state = ReadFixture(input);
    EXPECT_EQ(state->options.icpClayOption, 1);
    EXPECT_EQ(state->options.plugOption, 2);
    EXPECT_EQ(state->options.usaceLongPile, 1);
    EXPECT_EQ(state->areaTable.areaCount, 2);
    EXPECT_EQ(state->areaTable.areaOption, 2);
    EXPECT_EQ(state->areaTable.distance(2), 40.0);
    EXPECT_EQ(state->areaTable.area(2), 15.0);
    EXPECT_EQ(state->options.usaceCriticalDepthOption, 2);
    EXPECT_EQ(state->options.usaceCriticalDepth, 12.5);
}

TEST(SwitchedBlocks, SingleTzMultiplierRowIsRead) {
    InputFixture input;
    // Switch 1, count 1, then a row of three values. The second and third values are stored as the
    // transfer factor and the movement factor.
    input.record14 = "1\n1\n0 0.8 1.1";
    // Switch 1, count 2, then one tip movement per line.
    input.record15 = "1\n2\n0.1\n0.5";
    // Switch 1 followed by the tip-curve load factor and movement factor on one line.
    input.record16 = "1\n0.9 1.2";
    const auto state = ReadFixture(input);
    EXPECT_EQ(state->tzMultipliers.flag, 1);
    ASSERT_EQ(state->tzMultipliers.count, 1);
    EXPECT_EQ(state->tzMultipliers.transferFactor(1), 0.8);
    EXPECT_EQ(state->tzMultipliers.movementFactor(1), 1.1);
    EXPECT_EQ(state->tipMovements.userFlag, 1);
    EXPECT_EQ(state->tipMovements.userCount, 2);
    EXPECT_EQ(state->tipMovements.userMovement(2), 0.5);
    EXPECT_EQ(state->tipCurve.flag, 1);
    EXPECT_EQ(state->tipCurve.loadFactor, 0.9);
    EXPECT_EQ(state->tipCurve.movementFactor, 1.2);
}

TEST(SwitchedBlocks, SwitchOtherThanOneReadsNothingAndCountsAsZero) {
    InputFixture input;
    // Each switch of 2 or -1 is followed directly by the next record's switch.
    input.record14 = "2";
    input.record15 = "-1";
    input.record16 = "3";
    const auto state = ReadFixture(input);
    EXPECT_EQ(state->tzMultipliers.flag, 0);
    EXPECT_EQ(state->tzMultipliers.count, 0);
    EXPECT_EQ(state->tipMovements.userFlag, 0);
    EXPECT_EQ(state->tipCurve.flag, 0);
    EXPECT_EQ(state->tipCurve.loadFactor, 0.0);
}

TEST(InputData, CrLfLinesAndWhatFollowsTheLastRecordIsIgnored) {
    InputFixture input;
    // Every fixture line ends in CR LF. The last record is followed by a line of text that would
    // not parse, and it is never read.
    input.lineEnd = "\r\n";
    input.record16 = "0\r\nnot part of the input: 1.2.3 abc\r\n";
    const auto state = ReadFixture(input);
    EXPECT_EQ(state->soil.rowCount, 4);
    EXPECT_EQ(state->soil.depth(4), 60.0);
    // The title is held as a fixed field of 255 characters padded with blanks, so only its front
    // is compared.
    EXPECT_EQ(state->title.title.substr(0, 28), "PIPE PILE IN SAND OVER CLAY ");
    EXPECT_EQ(state->title.title.size(), 255u);
}

TEST(InputData, TitleLinesAreCutAt72Characters) {
    InputFixture input;
    const std::string longTitle(72, 'T');
    // A title line is cut at 72 characters: "CUT" is dropped and the 72 T's are padded with blanks
    // to 255. The third line, "J", becomes the job number.
    input.titles = longTitle + "CUT\nD\nJ\n";
    const auto state = ReadFixture(input);
    EXPECT_EQ(state->title.title, longTitle + std::string(255 - 72, ' '));
    EXPECT_EQ(state->title.jobNumber.substr(0, 2), "J ");
}

TEST(ConeTable, CountZeroAndRows) {
    AnalysisState none;
    // The first record of the cone file is two values, the second of which is the row count. A
    // count of 0 reads no rows.
    ValueReader empty("cone.dat", "0 0\n");
    ReadConeTable(none, empty);
    EXPECT_EQ(none.cone.count, 0);

    AnalysisState rows;
    // Commas also separate values, and 4.2E3 is read as 4200. The first value of the count record
    // (7) is not checked here.
    ValueReader two("cone.dat", "7, 2\n0.0 1500\n5.5, 4.2E3\n");
    ReadConeTable(rows, two);
    ASSERT_EQ(rows.cone.count, 2);
    EXPECT_EQ(rows.cone.depth(2), 5.5);
    EXPECT_EQ(rows.cone.coneResistance(2), 4200.0);
}

// --- names.dat -----------------------------------------------------------------

TEST(ExchangeFile, ReadsVersionAndTheFourNames) {
    AnalysisState state;
    // The exchange file has, line by line: a version, two host lines, a host value and then the
    // names of the input, output, plot and cone-resistance files. The version is padded to 12
    // characters and each name to 255, and CR LF endings are dropped.
    ValueReader names("names.dat", "2.1.0\r\nhost text\r\n\r\n7\r\nin.dat\r\nout.txt\r\nplot.dat\r\ncone.dat\r\n");
    ReadExchangeRecords(state, names);
    EXPECT_EQ(state.files.versionText, "2.1.0       ");
    EXPECT_EQ(TrimmedName(state.files.inputFileName), "in.dat");
    EXPECT_EQ(TrimmedName(state.files.outputFileName), "out.txt");
    EXPECT_EQ(TrimmedName(state.files.plotFileName), "plot.dat");
    EXPECT_EQ(TrimmedName(state.files.tableFileName), "cone.dat");
    EXPECT_EQ(state.files.inputFileName.size(), 255u);
}

// A name line with a control character cannot be read: the console asks for
// the first three names and the cone-resistance name stays blank.
TEST(ExchangeFile, UnreadableNameLineStartsTheDialogue) {
    AnalysisState state;
    // Console output is collected in memory, and consoleIn points the dialogue at a string holding
    // three answers.
    state.out.console.CollectInMemory("\n");
    std::istringstream answers("a.dat\r\nb.out\nc.plt\n");
    state.out.consoleIn = &answers;
    // The control character sits in the output-file name, the sixth line of the file. That one
    // line is enough to send all three names to the console dialogue.
    ValueReader names("names.dat", std::string("1.0\nh\nh\n0\nin.dat\nout\x01.txt\nplot.dat\ncone.dat\n"));
    ReadExchangeRecords(state, names);
    EXPECT_EQ(TrimmedName(state.files.inputFileName), "a.dat");
    EXPECT_EQ(TrimmedName(state.files.outputFileName), "b.out");
    EXPECT_EQ(TrimmedName(state.files.plotFileName), "c.plt");
    // The dialogue asks only for the input, output and plot names, so the cone-resistance name is
    // left blank.
    EXPECT_EQ(TrimmedName(state.files.tableFileName), "");
    EXPECT_EQ(state.out.console.Collected(),
              "\n\n       ENTER A FILE NAME FOR YOUR INPUT FILE.\n ENTER >\n"
              "\n\n       ENTER A FILE NAME FOR YOUR OUTPUT FILE.\n ENTER >\n"
              "\n\n       ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE.\n ENTER >\n");
}

TEST(ExchangeFile, ConsoleInputEndingDuringTheDialogueIsAnInputError) {
    AnalysisState state;
    state.out.console.CollectInMemory("\n");
    // The control character is in the input-file name this time. The console holds one answer for
    // three prompts, so it runs out during the dialogue.
    std::istringstream answers("a.dat\n");  // one answer of three
    state.out.consoleIn = &answers;
    ValueReader names("names.dat", std::string("1.0\nh\nh\n0\nin\x02.dat\nout\nplot\ncone\n"));
    try {
        ReadExchangeRecords(state, names);
        FAIL() << "no input error";
    } catch (const InputError& e) {
        EXPECT_EQ(e.file(), "names.dat");
        // The message must name the unreadable line of names.dat and contain the word "report".
        EXPECT_NE(std::string(e.what()).find("line 5"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("report"), std::string::npos) << e.what();
    }
}

// --- input errors of a whole run ---------------------------------------------------

using testing::RunFilesFixture;

// One broken run. breakIt edits the default set of run files before they are written, file is the
// file the error message must name, and fragment is text the message must contain.
struct BrokenCase {
    const char* name;
    std::function<void(RunFilesFixture&)> breakIt;
    const char* file;      // named in the message
    const char* fragment;  // the record and the value named in the message
};

class BrokenInputs : public ::testing::TestWithParam<BrokenCase> {};

// Writes the edited files into a fresh scratch directory and runs the whole analysis there. The
// run must stop with status 1 and a single error line that starts with the program name and the
// file.
TEST_P(BrokenInputs, StopWithStatusOneAndAMessageNamingTheFile) {
    const BrokenCase& c = GetParam();
    testing::ScratchDir dir;
    RunFilesFixture files;
    c.breakIt(files);
    files.WriteInto(dir);
    const testing::RunOutcome outcome = testing::RunAnalysisHere();
    EXPECT_EQ(outcome.status, 1);
    const std::string prefix = std::string("quarn: input error: ") + c.file + ": ";
    // rfind with a start position of 0 can only match at the front, so a result of 0 means the
    // errors begin with the prefix.
    EXPECT_EQ(outcome.errors.rfind(prefix, 0), 0u) << outcome.errors;
    EXPECT_NE(outcome.errors.find(c.fragment), std::string::npos) << outcome.errors;
    // Exactly one newline in the error output means one message and nothing more.
    EXPECT_EQ(std::count(outcome.errors.begin(), outcome.errors.end(), '\n'), 1) << outcome.errors;
    // Nothing was computed: the plot data file, when opened, stayed empty,
    // and the report holds no capacity table.
    if (std::filesystem::exists(dir.path() / "plot.plt")) {
        EXPECT_EQ(dir.ReadFile("plot.plt"), "");
    }
    if (std::filesystem::exists(dir.path() / "report.out")) {
        EXPECT_EQ(dir.ReadFile("report.out").find("ULTIMATE"), std::string::npos);
    }
    // A missing input file is never created.
    EXPECT_EQ(std::filesystem::exists(dir.path() / "in.dat"), files.writeInput);
    EXPECT_EQ(std::filesystem::exists(dir.path() / "cone.dat"), files.writeCone);
}

// Returns the text up to and including its count-th newline. For example, "a\nb\nc\n" with a count
// of 2 gives "a\nb\n". The callers use it to cut the input file short.
std::string FirstLines(const std::string& text, int count) {
    std::size_t end = 0;
    for (int k = 0; k < count; ++k) end = text.find('\n', end) + 1;
    return text.substr(0, end);
}

// The pointer to member lets a case name which record of f.input it replaces, so one helper serves
// records 2, 3, 4, 5, 10, 11 and 13.
void SetRecord(std::string InputFixture::*record, const char* text, RunFilesFixture& f) { f.input.*record = text; }

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenInputs,
    ::testing::Values(
        BrokenCase{"MissingExchangeFile", [](RunFilesFixture& f) { f.writeNames = false; }, "names.dat",
                   "cannot open the exchange file"},
        BrokenCase{"ShortExchangeFile", [](RunFilesFixture& f) { f.names = "1.0\nh\nh\n0\nin.dat\nreport.out\n"; },
                   "names.dat", "file names: the file ends after line 6, before the name of the plot data file"},
        BrokenCase{"UnreadableHostValue", [](RunFilesFixture& f) { f.names.replace(f.names.find("\n0\n"), 3, "\nx\n"); },
                   "names.dat", "host record, line 4: cannot read \"x\" as the host value"},
        BrokenCase{"MissingInputFile", [](RunFilesFixture& f) { f.writeInput = false; }, "in.dat",
                   "cannot open the input data file"},
        BrokenCase{"MissingConeFile", [](RunFilesFixture& f) { f.writeCone = false; }, "cone.dat",
                   "cannot open the cone-resistance file"},
        BrokenCase{"EmptyInputFile", [](RunFilesFixture& f) { f.inputText = ""; }, "in.dat",
                   "title lines: the file is empty, before the title"},
        BrokenCase{"ShortInputFile", [](RunFilesFixture& f) { f.inputText = FirstLines(f.input.Text(), 14); },
                   "in.dat", "soil row 3, record 8b: the file ends after line 14, before the maximum unit friction"},
        BrokenCase{"TruncatedTipMovements",
                   [](RunFilesFixture& f) {
                       // Switch 1 and a count of 3, but only one movement follows.
                       f.input.record15 = "1\n3\n0.1";
                       // The fixture's text is then cut after its 26th line, so the reader runs
                       // out while looking for tip movement 2.
                       f.inputText = FirstLines(f.input.Text(), 26);
                   },
                   "in.dat", "tip movement 2, record 15: the file ends after line 26, before the movement"},
        BrokenCase{"PointInAnInteger", [](RunFilesFixture& f) { SetRecord(&InputFixture::record2, "1 1.0 4 0", f); },
                   "in.dat", "record 2 (units and counts), line 4: cannot read \"1.0\" as the print interval"},
        BrokenCase{"TextInPileData",
                   [](RunFilesFixture& f) { SetRecord(&InputFixture::record3, "0 144 12in 11 29000000 40 0", f); },
                   "in.dat", "record 3 (pile data), line 5: cannot read \"12in\" as the outside diameter"},
        BrokenCase{"TextInSoilRow", [](RunFilesFixture& f) { f.input.soilRows[5] = "0 0 1000 400 2 20 0 0 0 1 1 0 0 x"; },
                   "in.dat", "soil row 3, record 8b, line 15: cannot read \"x\" as the t-z residual ratio"},
        BrokenCase{"BadSoilValue", [](RunFilesFixture& f) { f.input.soilRows[4] = "20 2 0 110 abc 0"; },
                   "in.dat", "soil row 3, record 8a, line 14: cannot read \"abc\" as the friction angle"},
        BrokenCase{"BadVerificationDepth", [](RunFilesFixture& f) { f.input.record9 = "1\n2\n10\nten"; }, "in.dat",
                   "verification depth 2, record 9, line 21: cannot read \"ten\" as the depth"},
        BrokenCase{"BadAreaRow", [](RunFilesFixture& f) { f.input.record12 = "1 2\n0 2O"; }, "in.dat",
                   "area row 1, record 12, line 22: cannot read \"2O\" as the area"},
        BrokenCase{"BadConeRow", [](RunFilesFixture& f) { f.cone = "0 2\n0 1000\n5 1e\n"; }, "cone.dat",
                   "cone row 2, line 3: cannot read \"1e\" as the cone resistance"},
        BrokenCase{"EmptyConeFile", [](RunFilesFixture& f) { f.cone = ""; }, "cone.dat",
                   "first record (count): the file is empty, before the first value"},
        BrokenCase{"SoilRowCountAboveTable", [](RunFilesFixture& f) { SetRecord(&InputFixture::record2, "1 1 81 0", f); },
                   "in.dat", "soil row count 81 must be from 0 to 80"},
        BrokenCase{"NegativeSoilRowCount", [](RunFilesFixture& f) { SetRecord(&InputFixture::record2, "1 1 -2 0", f); },
                   "in.dat", "soil row count -2 must be from 0 to 80"},
        BrokenCase{"VerificationCountAboveTable", [](RunFilesFixture& f) { f.input.record9 = "1\n101"; }, "in.dat",
                   "record 9 (verification count), line 19: verification count 101 must be from 0 to 100"},
        BrokenCase{"AreaCountAboveTable", [](RunFilesFixture& f) { f.input.record12 = "101 2"; }, "in.dat",
                   "area count 101 must be from 0 to 100"},
        BrokenCase{"MultiplierCountAboveTable", [](RunFilesFixture& f) { f.input.record14 = "1\n101"; }, "in.dat",
                   "t-z multiplier count 101 must be from 0 to 100"},
        BrokenCase{"TipMovementCountAboveTable", [](RunFilesFixture& f) { f.input.record15 = "1\n21"; }, "in.dat",
                   "tip-movement count 21 must be from 0 to 20"},
        BrokenCase{"NegativeTipMovementCount", [](RunFilesFixture& f) { f.input.record15 = "1\n-1"; }, "in.dat",
                   "tip-movement count -1 must be from 0 to 20"},
        BrokenCase{"ConeCountAboveTable", [](RunFilesFixture& f) { f.cone = "0 1001\n"; }, "cone.dat",
                   "cone row count 1001 must be from 0 to 1000"},
        BrokenCase{"UnitSystem", [](RunFilesFixture& f) { SetRecord(&InputFixture::record2, "3 1 4 0", f); }, "in.dat",
                   "unit system 3 must be 1 or 2"},
        BrokenCase{"PileEnd", [](RunFilesFixture& f) { SetRecord(&InputFixture::record2, "1 1 4 2", f); }, "in.dat",
                   "pile end code 2 must be 0 or 1"},
        BrokenCase{"PileType", [](RunFilesFixture& f) { SetRecord(&InputFixture::record5, "0 1 8 0 4 0 0", f); },
                   "in.dat", "pile type 8 must be from 1 to 7"},
        BrokenCase{"LoadTransferMethod", [](RunFilesFixture& f) { SetRecord(&InputFixture::record5, "0 1 1 0 0 0 0", f); },
                   "in.dat", "load-transfer method 0 must be from 1 to 9"},
        BrokenCase{"SideResistanceOption",
                   [](RunFilesFixture& f) { SetRecord(&InputFixture::record5, "0 1 1 0 4 0 2", f); }, "in.dat",
                   "side-resistance option 2 must be 0 or 1"},
        // A pile without an annulus or a diameter gave not-a-number results, and a
        // stick-up longer than the pile a negative embedded length.
        BrokenCase{"ZeroOutsideDiameter",
                   [](RunFilesFixture& f) { SetRecord(&InputFixture::record3, "0 144 0 0 29000000 40 0", f); },
                   "in.dat", "record 3 (pile data), line 5: outside diameter 0 must be above 0"},
        BrokenCase{"BoreLargerThanPile",
                   [](RunFilesFixture& f) { SetRecord(&InputFixture::record3, "0 144 12 13 29000000 40 0", f); },
                   "in.dat", "inside diameter 13 must lie between 0 and the outside diameter 12"},
        BrokenCase{"NegativeBore",
                   [](RunFilesFixture& f) { SetRecord(&InputFixture::record3, "0 144 12 -1 29000000 40 0", f); },
                   "in.dat", "inside diameter -1 must lie between 0 and the outside diameter 12"},
        BrokenCase{"EnhancedBoreLargerThanPile",
                   [](RunFilesFixture& f) { SetRecord(&InputFixture::record4, "5 12.5 0", f); }, "in.dat",
                   "record 4 (enhanced end section and batter), line 6: enhanced section inside diameter 12.5"},
        BrokenCase{"ZeroModulus",
                   [](RunFilesFixture& f) { SetRecord(&InputFixture::record3, "0 144 12 11 0 40 0", f); }, "in.dat",
                   "record 3 (pile data), line 5: modulus of elasticity 0 must be above 0"},
        BrokenCase{"StickUpLongerThanPile",
                   [](RunFilesFixture& f) { SetRecord(&InputFixture::record3, "0 144 12 11 29000000 40 41", f); },
                   "in.dat", "stick-up length 41 is longer than the total length 40"},
        BrokenCase{"ZeroIncrement", [](RunFilesFixture& f) { SetRecord(&InputFixture::record5, "0 0 1 0 4 0 0", f); },
                   "in.dat", "length increment 0 must be above 0"},
        BrokenCase{"Loading", [](RunFilesFixture& f) { SetRecord(&InputFixture::record10, "2 1", f); }, "in.dat",
                   "record 10 (loading), line 19: loading code 2 must be 0 or 1"},
        BrokenCase{"IcpClayOption", [](RunFilesFixture& f) { SetRecord(&InputFixture::record11, "2 0 0", f); }, "in.dat",
                   "ICP clay option 2 must be 0 or 1"},
        BrokenCase{"PlugOption", [](RunFilesFixture& f) { SetRecord(&InputFixture::record11, "0 3 0", f); }, "in.dat",
                   "plug option 3 must be from 0 to 2"},
        BrokenCase{"CriticalDepthOption", [](RunFilesFixture& f) { SetRecord(&InputFixture::record13, "-1 0", f); },
                   "in.dat", "critical-depth option -1 must be from 0 to 2"},
        // A load-transfer method that cannot run handed zeros on: a curve of zeros with status 0.
        BrokenCase{"ConeTransferWithoutConeSwitch",
                   [](RunFilesFixture& f) { SetRecord(&InputFixture::record5, "0 1 1 0 7 0 0", f); }, "in.dat",
                   "record 5 (increment, pile type and methods), line 7: load-transfer method 7 is a cone-based "
                   "method, which runs only with the cone-method switch 1, not 0"},
        BrokenCase{"ConeTransferWithConeSwitchTwo",
                   [](RunFilesFixture& f) { SetRecord(&InputFixture::record5, "0 1 1 0 9 2 0", f); }, "in.dat",
                   "load-transfer method 9 is a cone-based method, which runs only with the cone-method switch 1, "
                   "not 2"},
        BrokenCase{"UserUnitTransferWithoutValues",
                   [](RunFilesFixture& f) { SetRecord(&InputFixture::record5, "0 1 1 0 5 0 0", f); }, "in.dat",
                   "record 5 (increment, pile type and methods), line 7: load-transfer method 5, the user's "
                   "load-transfer units, needs a user's unit side friction or unit end bearing other than 0 in some "
                   "soil row, but every one of the 4 soil rows gives 0"},
        // A soil type code of 7 ran as clay while the echo showed the word of the row above.
        BrokenCase{"UnknownSoilType", [](RunFilesFixture& f) { f.input.soilRows[4] = "20 7 0 110 0 0"; }, "in.dat",
                   "soil row 3, record 8a, line 14: soil type 7 must be 1.0 (sand), 2.0 (clay) or 3.0 (silt)"},
        BrokenCase{"FractionalSoilType", [](RunFilesFixture& f) { f.input.soilRows[0] = "0 1.5 0 120 30 0"; },
                   "in.dat", "soil row 1, record 8a, line 10: soil type 1.5 must be 1.0 (sand), 2.0 (clay) or 3.0"},
        BrokenCase{"ZeroSoilType", [](RunFilesFixture& f) { f.input.soilRows[6] = "60 0 0 110 0 0"; }, "in.dat",
                   "soil row 4, record 8a, line 16: soil type 0 must be"},
        // A negative unit weight ran to status 0 with not-a-number results in the ICP table and the plot file.
        BrokenCase{"NegativeUnitWeight", [](RunFilesFixture& f) { f.input.soilRows[6] = "60 2 0 -10 0 0"; },
                   "in.dat", "soil row 4, record 8a, line 16: unit weight -10 must not be negative"},
        // Line 6 cannot be read, the console input ends at once: no names are entered.
        BrokenCase{"DialogueWithoutConsoleInput",
                   [](RunFilesFixture& f) { f.names = "1.0\nh\nh\n0\nin.dat\nreport\x7f.out\nplot.plt\ncone.dat\n"; },
                   "names.dat", "line 6 cannot be read as a file name"}),
    [](const auto& info) { return std::string(info.param.name); });

// After the dialogue the cone-resistance file has no name: the run ends when
// that file is to be opened, with the report's header written.
TEST(ExchangeFileDialogue, RunEndsAtTheUnnamedConeFile) {
    testing::ScratchDir dir;
    RunFilesFixture files;
    files.names = "1.0\nh\nh\n0\nin.dat\nrep\x01ort.out\nplot.plt\ncone.dat\n";
    files.WriteInto(dir);
    // The argument is the console input of the run: three answers, one for each prompt.
    const testing::RunOutcome outcome = testing::RunAnalysisHere("in.dat\nasked.out\nasked.plt\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.errors, "quarn: input error: names.dat: no name given for the cone-resistance file\n");
    EXPECT_NE(outcome.console.find("ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE."), std::string::npos);
    // The report was opened under the name typed at the console, and its header was written before
    // the run stopped.
    EXPECT_NE(dir.ReadFile("asked.out").find("Name of output file         : asked.out"), std::string::npos);
    // The plot file was created under its typed name but holds nothing, because the run stopped
    // before any result.
    EXPECT_EQ(dir.ReadFile("asked.plt"), "");
}

}  // namespace
}  // namespace quarn

namespace quarn {
namespace {

// --- the example analyses ------------------------------------------------------------

struct ExampleCase {
    // A folder under examples and the checks run on the state read back from its files.
    const char* folder;
    std::function<void(const AnalysisState&)> check;  // what the example is meant to show
};

class Examples : public ::testing::TestWithParam<ExampleCase> {};

// Runs each example from its own .dat files, then reads the same files again through the readers,
// so the checks see the values the run used.
TEST_P(Examples, RunWithoutAStopAndShowWhatTheyAreFor) {
    const std::filesystem::path source = std::filesystem::path(QUARN_SOURCE_DIR) / "examples" / GetParam().folder;
    testing::ScratchDir dir;
    for (const auto& entry : std::filesystem::directory_iterator(source)) {
        // Only the .dat files are copied into the scratch directory.
        if (entry.path().extension() != ".dat") continue;
        // A binary read copies the bytes unchanged, line endings included.
        std::ifstream in(entry.path(), std::ios::binary);
        dir.WriteFile(entry.path().filename().string(), std::string(std::istreambuf_iterator<char>(in), {}));
    }
    const testing::RunOutcome outcome = testing::RunAnalysisHere();
    EXPECT_EQ(outcome.status, 0) << outcome.errors << outcome.console;
    EXPECT_EQ(outcome.errors, "");

    auto state = std::make_unique<AnalysisState>();
    // The exchange file is read first because it supplies the names of the input and
    // cone-resistance files opened next.
    ReadExchangeFile(*state);
    ValueReader input = OpenInputFile(state->files.inputFileName, "input data file");
    ReadInputData(*state, input);
    ValueReader cone = OpenInputFile(state->files.tableFileName, "cone-resistance file");
    ReadConeTable(*state, cone);
    GetParam().check(*state);
}

// Each example is chosen to exercise a different part of the input: units, pile type, loading,
// cone data, user units and the USACE options.
INSTANTIATE_TEST_SUITE_P(
    All, Examples,
    ::testing::Values(
        ExampleCase{"pipe-pile-sand-clay",
                    [](const AnalysisState& s) {
                        // English units, pipe pile (type 1), open-ended, with two verification
                        // depths and no cone rows.
                        EXPECT_EQ(s.units.unitSystem, 1);
                        EXPECT_EQ(s.pile.pileType, 1);
                        EXPECT_EQ(s.pile.closedEnded, 0);
                        EXPECT_EQ(s.soil.waterTableDepth, 10.0);  // the first buoyant row
                        EXPECT_EQ(s.verification.count, 2);
                        EXPECT_EQ(s.cone.count, 0);
                    }},
        ExampleCase{"precast-concrete-si",
                    [](const AnalysisState& s) {
                        // SI units, closed-ended precast pile (type 3). A perimeter of 0 keeps the
                        // pile circular.
                        EXPECT_EQ(s.units.unitSystem, 2);
                        EXPECT_EQ(s.pile.pileType, 3);
                        EXPECT_EQ(s.pile.closedEnded, 1);
                        EXPECT_EQ(s.pileAsRead.perimeter, 0.0);
                        EXPECT_EQ(s.soil.waterTableDepth, 3.0);
                        EXPECT_DOUBLE_EQ(s.soil.peakMovement(3), 0.005);  // 5 mm
                        EXPECT_EQ(s.tipMovements.userCount, 5);
                        EXPECT_EQ(s.options.sideResistanceOption, 1);
                    }},
        ExampleCase{"battered-h-pile-tension",
                    [](const AnalysisState& s) {
                        // An H pile (type 6) with a perimeter, so it is noncircular, under tension
                        // loading (loading 1), with a batter and a silt row on top.
                        EXPECT_EQ(s.pile.pileType, 6);
                        EXPECT_GT(s.pileAsRead.perimeter, 0.0);
                        EXPECT_EQ(s.options.loading, 1);
                        EXPECT_GT(s.pile.batter, 0.0);
                        EXPECT_EQ(s.soil.soilType(1), 3.0);  // silt
                        EXPECT_EQ(s.tzMultipliers.count, 1);
                    }},
        ExampleCase{"pipe-pile-cpt",
                    [](const AnalysisState& s) {
                        // Cone switch 1 with methods 6 to 9 selected. The cone table reaches down
                        // to 45.
                        EXPECT_EQ(s.options.cptMethods, 1);
                        for (int c = 6; c <= 9; ++c) EXPECT_EQ(s.methodFlags.selected(c), 1) << c;
                        EXPECT_GT(s.cone.count, 40);
                        EXPECT_EQ(s.cone.depth(s.cone.count), 45.0);  // down to the deepest profile
                        EXPECT_EQ(s.tipCurve.flag, 1);
                    }},
        ExampleCase{"closed-pipe-user-units",
                    [](const AnalysisState& s) {
                        // Method 5 draws on the user's unit values, which are nonzero here and so
                        // meet the whole-run check that some soil row gives one.
                        EXPECT_EQ(s.options.loadTransferMethod, 5);
                        EXPECT_EQ(s.methodFlags.selected(5), 1);
                        EXPECT_EQ(s.pile.closedEnded, 1);
                        EXPECT_EQ(s.soil.userUnitFriction(1), 900.0);  // psf, as read
                        EXPECT_EQ(s.soil.userUnitBearing(6), 36000.0);
                    }},
        ExampleCase{"square-concrete-usace",
                    [](const AnalysisState& s) {
                        // Load-transfer method 2 with critical-depth option 1 and three t-z
                        // multiplier rows.
                        EXPECT_EQ(s.options.loadTransferMethod, 2);
                        EXPECT_EQ(s.methodFlags.selected(2), 1);
                        EXPECT_EQ(s.options.usaceCriticalDepthOption, 1);
                        EXPECT_EQ(s.tzMultipliers.flag, 1);
                        EXPECT_EQ(s.tzMultipliers.count, 3);
                        EXPECT_GT(s.pileAsRead.perimeter, 0.0);  // square: noncircular
                    }}),
    [](const auto& info) {
        // Builds the case name from the folder name with each hyphen turned into an underscore,
        // since googletest accepts only letters, digits and underscores in parameter names.
        std::string name = info.param.folder;
        for (char& ch : name) {
            if (ch == '-') ch = '_';
        }
        return name;
    });

}  // namespace
}  // namespace quarn
