// Reading names.dat, the input data file and the cone-resistance file.
#include "input/input_files.h"

#include <array>
#include <fstream>
#include <functional>
#include <istream>
#include <sstream>

#include "state/input_error.h"
#include "textio/layout.h"

namespace quarn {

namespace {

constexpr int kVersionWidth = 12;
constexpr int kHostTextWidth = 256;
constexpr int kNameWidth = 255;
constexpr int kTitleWidth = 72;
constexpr int kTextLength = 255;

// A perimeter above this marks a noncircular pile.
constexpr double kNoPerimeter = 1e-10f;
// The pile's diameter of equal perimeter uses pi in this short form.
constexpr double kPi = 3.1416f;
// An enhanced end section shorter than this is no section.
constexpr double kNoEnhancedSection = 1e-5f;
// Without a section its length stays just short of the pile length.
constexpr double kEnhancedSectionOffset = 1e-7f;
// A maximum unit friction or end bearing below this is no limit.
constexpr double kNoLimitGiven = 1e-10f;

constexpr int kSquareInchesPerSquareFoot = 144;
constexpr int kPsfPerKsf = 1000;
constexpr int kMillimetresPerMetre = 1000;
// A unit weight below these (lb/ft3, kN/m3) is a buoyant weight: the first
// such row lies at the water table.
constexpr int kEnglishSubmergedBelow = 75;
constexpr int kSiSubmergedBelow = 12;

// What each soil column means, for the messages of a failed read.
constexpr std::array<const char*, SoilTable::kColumnCount> kSoilColumnNames = {
    "depth",
    "unused column",
    "soil type",
    "earth-pressure coefficient",
    "unit weight",
    "friction angle",
    "bearing capacity factor",
    "maximum unit friction",
    "maximum unit end bearing",
    "undrained shear strength",
    "remolded shear strength or blow count",
    "blow count or yield stress ratio",
    "plasticity index",
    "cone resistance",
    "user's unit side friction",
    "user's unit end bearing",
    "LRFD factor on unit friction",
    "LRFD factor on unit end bearing",
    "Tomlinson case or tip movement",
    "t-z peak movement",
    "t-z residual ratio",
};

// One input file being read.  Every failure becomes an InputError naming the
// file, the record by its meaning, the line and the offending value.
class RecordReader {
public:
    explicit RecordReader(ValueReader& in) : in_(in) {}

    void Read(const std::string& record, const std::vector<ReadItem>& items) {
        try {
            in_.ReadRecord(items);
        } catch (const ReadError& e) {
            ThrowReadFailure(e, record);
        }
    }

    std::string Text(const std::string& record, int width, const std::string& item) {
        try {
            return in_.ReadText(width, item);
        } catch (const ReadError& e) {
            ThrowReadFailure(e, record);
        }
    }

    // A code or a count must lie in [low, high].
    void RequireRange(const std::string& record, const std::string& item, int value, int low, int high) const {
        if (value >= low && value <= high) return;
        const std::string allowed = high == low + 1
                                        ? std::to_string(low) + " or " + std::to_string(high)
                                        : "from " + std::to_string(low) + " to " + std::to_string(high);
        Fail(record, item + " " + std::to_string(value) + " must be " + allowed);
    }

    [[noreturn]] void Fail(const std::string& record, const std::string& what) const {
        FailAtLine(record, in_.lineNumber(), what);
    }

    // For a check that needs records read later than the one it names.
    [[noreturn]] void FailAtLine(const std::string& record, int line, const std::string& what) const {
        throw InputError(in_.fileName(), record + ", line " + std::to_string(line) + ": " + what);
    }

    int lineNumber() const { return in_.lineNumber(); }

private:
    [[noreturn]] static void ThrowReadFailure(const ReadError& e, const std::string& record) {
        if (e.kind() == ReadError::Kind::EndOfFile) {
            const int last = e.line() - 1;
            const std::string where =
                last == 0 ? "the file is empty" : "the file ends after line " + std::to_string(last);
            throw InputError(e.file(), record + ": " + where + ", before the " + e.item());
        }
        throw InputError(e.file(), record + ", line " + std::to_string(e.line()) + ": cannot read \"" + e.value() +
                                       "\" as the " + e.item());
    }

    ValueReader& in_;
};

std::string Padded(std::string text, int length) {
    text.resize(static_cast<std::size_t>(length), ' ');
    return text;
}

std::string RowRecord(const char* row, int j, const char* record) {
    return std::string(row) + " " + std::to_string(j) + ", " + record;
}

// A block behind a switch: when the switch is 1, a count record and one row
// record per count.  Any other switch value reads nothing and is kept as 0,
// so that nothing is applied.
void ReadSwitchedRows(RecordReader& in, const std::string& record, const std::string& block, int& flag,
                      int& count, int maxCount, const std::function<void(int)>& readRow) {
    in.Read(record + " (" + block + " switch)", {{flag, block + " switch"}});
    if (flag != 1) {
        flag = 0;
        return;
    }
    const std::string countRecord = record + " (" + block + " count)";
    in.Read(countRecord, {{count, block + " count"}});
    in.RequireRange(countRecord, block + " count", count, 0, maxCount);
    for (int j = 1; j <= count; ++j) readRow(j);
}

// --- names.dat ---------------------------------------------------------

// A name line holding a control character cannot name a file.
bool IsReadableName(const std::string& line) {
    for (char c : line) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

// One prompt of the dialogue and the answer from the console.
std::string AskForName(AnalysisState& state, const char* prompt, const std::string& purpose, int badLine) {
    Write(state.out.console, prompt);
    std::string answer;
    if (state.out.consoleIn == nullptr || !std::getline(*state.out.consoleIn, answer)) {
        throw InputError(kExchangeFileName, "line " + std::to_string(badLine) +
                                                " cannot be read as a file name, and the console input ended "
                                                "before the name of the " +
                                                purpose + " was entered");
    }
    if (!answer.empty() && answer.back() == '\r') answer.pop_back();
    if (answer.size() > static_cast<std::size_t>(kNameWidth)) answer.resize(static_cast<std::size_t>(kNameWidth));
    return Padded(answer, kNameWidth);
}

void AskForFirstThreeNames(AnalysisState& state, int badLine) {
    state.files.inputFileName = AskForName(
        state, R"(/, /, 7X, "ENTER A FILE NAME FOR YOUR INPUT FILE.", /, " ENTER >")", "input data file", badLine);
    state.files.outputFileName = AskForName(
        state, R"(/, /, 7X, "ENTER A FILE NAME FOR YOUR OUTPUT FILE.", /, " ENTER >")", "report", badLine);
    state.files.plotFileName = AskForName(
        state, R"(/, /, 7X, "ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE.", /, " ENTER >")", "plot data file",
        badLine);
}

// --- input data file -------------------------------------------------------

std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// A bore from 0 up to the outside diameter: a larger one has no annulus.
void RequireBore(RecordReader& in, const std::string& record, const std::string& item, double bore,
                 double outsideDiameter) {
    if (bore < 0.0 || bore > outsideDiameter) {
        in.Fail(record, item + " " + Number(bore) + " must lie between 0 and the outside diameter " +
                            Number(outsideDiameter));
    }
}

void ReadTitles(AnalysisState& state, RecordReader& in) {
    state.title.title = Padded(in.Text("title lines", kTitleWidth, "title"), kTextLength);
    state.title.designer = Padded(in.Text("title lines", kTitleWidth, "designer"), kTextLength);
    state.title.jobNumber = Padded(in.Text("title lines", kTitleWidth, "job number"), kTextLength);
}

void ReadUnitsAndCounts(AnalysisState& state, RecordReader& in) {
    const std::string record = "record 2 (units and counts)";
    in.Read(record, {{state.units.unitSystem, "unit system"},
                     {state.options.printInterval, "print interval"},
                     {state.soil.rowCount, "soil row count"},
                     {state.pile.closedEnded, "pile end code"}});
    in.RequireRange(record, "unit system", state.units.unitSystem, 1, 2);
    in.RequireRange(record, "soil row count", state.soil.rowCount, 0, kMaxSoilRows);
    in.RequireRange(record, "pile end code", state.pile.closedEnded, 0, 1);
    // Every node is printed at least once: an interval below 1 means every node.
    if (state.options.printInterval < 1) state.options.printInterval = 1;
}

void ReadPileData(AnalysisState& state, RecordReader& in) {
    PileGeometry& pile = state.pile;
    PileInputAsRead& asRead = state.pileAsRead;
    in.Read("record 3 (pile data)", {{asRead.perimeter, "perimeter"},
                                     {pile.tipArea, "tip area"},
                                     {pile.outsideDiameter, "outside diameter"},
                                     {pile.insideDiameter, "inside diameter"},
                                     {pile.modulus, "modulus of elasticity"},
                                     {pile.length, "total length"},
                                     {pile.stickUp, "stick-up length"}});
    asRead.outsideDiameter = pile.outsideDiameter;
    asRead.tipArea = pile.tipArea;
    if (state.units.english()) pile.tipArea /= kSquareInchesPerSquareFoot;
    // A noncircular pile acts as the circle of the same perimeter.
    if (asRead.perimeter > kNoPerimeter) {
        pile.outsideDiameter = asRead.perimeter / kPi;
        pile.insideDiameter = 0.0;
    }
    // The perimeter, the tip area and the equivalent radius of every method
    // divide by the diameter or take the root of the annulus.
    const std::string record = "record 3 (pile data)";
    if (!(pile.outsideDiameter > 0.0)) {
        in.Fail(record, "outside diameter " + Number(pile.outsideDiameter) + " must be above 0 (or a perimeter given)");
    }
    RequireBore(in, record, "inside diameter", pile.insideDiameter, pile.outsideDiameter);
    // The axial stiffness and the Revised Lambda method divide by it.
    if (!(pile.modulus > 0.0)) in.Fail(record, "modulus of elasticity " + Number(pile.modulus) + " must be above 0");
    if (pile.stickUp > pile.length) {
        in.Fail(record, "stick-up length " + Number(pile.stickUp) + " is longer than the total length " +
                            Number(pile.length));
    }
}

void ReadEnhancedSectionAndBatter(AnalysisState& state, RecordReader& in) {
    PileGeometry& pile = state.pile;
    in.Read("record 4 (enhanced end section and batter)", {{pile.enhancedLength, "enhanced section length"},
                                                          {pile.tipInsideDiameter, "enhanced section inside diameter"},
                                                          {pile.batter, "batter angle"}});
    if (pile.enhancedLength < kNoEnhancedSection) {
        pile.tipInsideDiameter = pile.insideDiameter;
        pile.enhancedLength = pile.length - kEnhancedSectionOffset;
    }
    RequireBore(in, "record 4 (enhanced end section and batter)", "enhanced section inside diameter",
                pile.tipInsideDiameter, pile.outsideDiameter);
}

const char* const kMethodsRecord = "record 5 (increment, pile type and methods)";

// Reads record 5 and gives the line it ends on.
int ReadIncrementAndMethods(AnalysisState& state, RecordReader& in) {
    const std::string record = kMethodsRecord;
    PileGeometry& pile = state.pile;
    AnalysisOptions& options = state.options;
    in.Read(record, {{pile.zeroFrictionLength, "zero-friction length"},
                     {pile.lengthIncrement, "length increment"},
                     {pile.pileType, "pile type"},
                     {pile.taperAngle, "taper angle"},
                     {options.loadTransferMethod, "load-transfer method"},
                     {options.cptMethods, "cone-method switch"},
                     {options.sideResistanceOption, "side-resistance option"}});
    // Every count of sublayers and nodes divides by the increment.
    if (!(pile.lengthIncrement > 0.0)) in.Fail(record, "length increment " + Number(pile.lengthIncrement) + " must be above 0");
    in.RequireRange(record, "pile type", pile.pileType, 1, 7);
    in.RequireRange(record, "load-transfer method", options.loadTransferMethod, 1, kMethodCount);
    in.RequireRange(record, "side-resistance option", options.sideResistanceOption, 0, 1);
    // A cone-based method that does not run would hand zeros to the
    // load-settlement stage, a curve of zeros reported as a result.
    const int c = options.loadTransferMethod;
    if (c >= Code(MethodCode::Ngi) && options.cptMethods != 1) {
        in.Fail(record, "load-transfer method " + std::to_string(c) +
                            " is a cone-based method, which runs only with the cone-method switch 1, not " +
                            std::to_string(options.cptMethods));
    }
    return in.lineNumber();
}

// The user's load-transfer units run only when some soil row gives one of
// their values; chosen for load transfer without any, they would hand zeros
// to the load-settlement stage.
void CheckUserUnitsGiven(const AnalysisState& state, const RecordReader& in, int methodsLine) {
    if (state.options.loadTransferMethod != Code(MethodCode::UserUnits)) return;
    const SoilTable& soil = state.soil;
    for (int i = 1; i <= soil.rowCount; ++i) {
        if (soil.userUnitFriction(i) != 0.0 || soil.userUnitBearing(i) != 0.0) return;
    }
    in.FailAtLine(kMethodsRecord, methodsLine,
                  "load-transfer method 5, the user's load-transfer units, needs a user's unit side friction or "
                  "unit end bearing other than 0 in some soil row, but every one of the " +
                      std::to_string(soil.rowCount) + " soil rows gives 0");
}

void ReadMethodFlags(AnalysisState& state, RecordReader& in) {
    std::vector<ReadItem> items;
    for (int c = 1; c <= kMethodCount; ++c) {
        items.emplace_back(state.methodFlags.selected(c), "selection flag of method " + std::to_string(c));
    }
    in.Read("record 6 (method selection flags)", items);
}

void ReadProfileDepthAndArea(AnalysisState& state, RecordReader& in) {
    in.Read("record 7 (deepest soil profile and cross-section area)",
            {{state.soil.deepestProfileDepth, "deepest soil profile depth"},
             {state.pile.axialArea, "cross-section area"}});
}

// The conversions, defaults and flags of soil row i, right after its records.
void ProcessSoilRow(AnalysisState& state, int i) {
    SoilTable& soil = state.soil;
    const bool english = state.units.english();
    state.soilFlags.frictionLimitAssumed(i) = 0;
    state.soilFlags.bearingLimitAssumed(i) = 0;
    // A sand row gives its blow count where clay rows give the remolded strength.
    if (soil.soilType(i) == kSand) {
        soil.blowCount(i) = soil.remoldedStrength(i);
        soil.remoldedStrength(i) = 0.0;
    }
    if (soil.waterTableDepth >= kNoWaterTable) {
        const int submergedBelow = english ? kEnglishSubmergedBelow : kSiSubmergedBelow;
        if (soil.unitWeight(i) < submergedBelow) soil.waterTableDepth = soil.depth(i);
    }
    if (english) {
        for (int c = 7; c <= 10; ++c) soil.column(c)(i) /= kPsfPerKsf;
    } else {
        soil.peakMovement(i) /= kMillimetresPerMetre;
    }
    if (soil.maxUnitFriction(i) < kNoLimitGiven) {
        soil.maxUnitFriction(i) = kNoLimit;
        state.soilFlags.frictionLimitAssumed(i) = 1;
    }
    if (soil.maxUnitBearing(i) < kNoLimitGiven) {
        soil.maxUnitBearing(i) = kNoLimit;
        state.soilFlags.bearingLimitAssumed(i) = 1;
    }
}

void ReadSoilRows(AnalysisState& state, RecordReader& in) {
    SoilTable& soil = state.soil;
    for (int i = 1; i <= soil.rowCount; ++i) {
        std::vector<ReadItem> top;
        top.emplace_back(soil.depth(i), kSoilColumnNames[0]);
        for (int c = 2; c <= 6; ++c) top.emplace_back(soil.column(c)(i), kSoilColumnNames[c]);
        const std::string topRecord = RowRecord("soil row", i, "record 8a");
        in.Read(topRecord, top);
        // Every rule tells sand, clay and silt apart by these three codes; the
        // echo would show another code as the word of the row above.
        const double type = soil.soilType(i);
        if (type != kSand && type != kClay && type != kSilt) {
            in.Fail(topRecord, "soil type " + Number(type) + " must be 1.0 (sand), 2.0 (clay) or 3.0 (silt)");
        }
        // The effective stress is the sum of the unit weights: a negative one
        // takes the root or the logarithm of a negative stress.
        if (soil.unitWeight(i) < 0.0) {
            in.Fail(topRecord, "unit weight " + Number(soil.unitWeight(i)) + " must not be negative");
        }
        std::vector<ReadItem> rest;
        for (int c = 7; c <= 20; ++c) rest.emplace_back(soil.column(c)(i), kSoilColumnNames[c]);
        in.Read(RowRecord("soil row", i, "record 8b"), rest);
        ProcessSoilRow(state, i);
    }
}

void ReadVerificationDepths(AnalysisState& state, RecordReader& in) {
    VerificationDepths& v = state.verification;
    int verificationSwitch = 0;  // read, not kept: the count decides
    ReadSwitchedRows(in, "record 9", "verification", verificationSwitch, v.count, kMaxVerificationDepths,
                     [&](int j) {
                         in.Read(RowRecord("verification depth", j, "record 9"), {{v.depth(j), "depth"}});
                     });
}

void ReadLoadingAndOptions(AnalysisState& state, RecordReader& in) {
    AnalysisOptions& options = state.options;
    const std::string loading = "record 10 (loading)";
    in.Read(loading, {{options.loading, "loading code"}, {options.tensionFactor, "tension reduction factor"}});
    in.RequireRange(loading, "loading code", options.loading, 0, 1);

    const std::string clayAndPlug = "record 11 (clay, plug and long-pile options)";
    in.Read(clayAndPlug, {{options.icpClayOption, "ICP clay option"},
                          {options.plugOption, "plug option"},
                          {options.usaceLongPile, "long-pile option"}});
    in.RequireRange(clayAndPlug, "ICP clay option", options.icpClayOption, 0, 1);
    in.RequireRange(clayAndPlug, "plug option", options.plugOption, 0, 2);
}

void ReadAreaTable(AnalysisState& state, RecordReader& in) {
    AreaTable& a = state.areaTable;
    const std::string record = "record 12 (area count and option)";
    in.Read(record, {{a.areaCount, "area count"}, {a.areaOption, "area option"}});
    in.RequireRange(record, "area count", a.areaCount, 0, kMaxAreaRows);
    for (int j = 1; j <= a.areaCount; ++j) {
        in.Read(RowRecord("area row", j, "record 12"), {{a.distance(j), "distance"}, {a.area(j), "area"}});
    }
}

void ReadCriticalDepth(AnalysisState& state, RecordReader& in) {
    const std::string record = "record 13 (critical depth)";
    in.Read(record, {{state.options.usaceCriticalDepthOption, "critical-depth option"},
                     {state.options.usaceCriticalDepth, "critical depth"}});
    in.RequireRange(record, "critical-depth option", state.options.usaceCriticalDepthOption, 0, 2);
}

void ReadLoadTransferBlocks(AnalysisState& state, RecordReader& in) {
    TzMultipliers& tz = state.tzMultipliers;
    // A single row is read too: it then applies at every depth.
    ReadSwitchedRows(in, "record 14", "t-z multiplier", tz.flag, tz.count, kMaxMultiplierRows, [&](int j) {
        in.Read(RowRecord("t-z multiplier row", j, "record 14"), {{tz.depth(j), "depth"},
                                                                  {tz.transferFactor(j), "load-transfer multiplier"},
                                                                  {tz.movementFactor(j), "movement multiplier"}});
    });

    TipMovements& tip = state.tipMovements;
    ReadSwitchedRows(in, "record 15", "tip-movement", tip.userFlag, tip.userCount, kMaxUserTipMovements,
                     [&](int j) {
                         in.Read(RowRecord("tip movement", j, "record 15"), {{tip.userMovement(j), "movement"}});
                     });

    TipCurve& qw = state.tipCurve;
    in.Read("record 16 (Q-w multiplier switch)", {{qw.flag, "Q-w multiplier switch"}});
    if (qw.flag != 1) {
        qw.flag = 0;
        return;
    }
    in.Read("record 16 (Q-w multipliers)",
            {{qw.loadFactor, "Q-w load multiplier"}, {qw.movementFactor, "Q-w movement multiplier"}});
}

}  // namespace

void ReadExchangeFile(AnalysisState& state) {
    ValueReader names = OpenInputFile(kExchangeFileName, "exchange file");
    ReadExchangeRecords(state, names);
}

void ReadExchangeRecords(AnalysisState& state, ValueReader& names) {
    RecordReader in(names);
    state.files.versionText = in.Text("version line", kVersionWidth, "version text");
    in.Text("host texts", kHostTextWidth, "first host text");
    in.Text("host texts", kHostTextWidth, "second host text");
    int hostValue = 0;
    in.Read("host record", {{hostValue, "host value"}});

    std::string* const targets[] = {&state.files.inputFileName, &state.files.outputFileName,
                                    &state.files.plotFileName, &state.files.tableFileName};
    const char* const purposes[] = {"name of the input data file", "name of the report",
                                    "name of the plot data file", "name of the cone-resistance file"};
    for (int k = 0; k < 4; ++k) {
        const int line = 5 + k;
        const std::string name = in.Text("file names", kNameWidth, purposes[k]);
        if (!IsReadableName(name)) {
            AskForFirstThreeNames(state, line);
            return;
        }
        *targets[k] = name;
    }
}

void ReadInputData(AnalysisState& state, ValueReader& input) {
    RecordReader in(input);
    ReadTitles(state, in);
    ReadUnitsAndCounts(state, in);
    ReadPileData(state, in);
    ReadEnhancedSectionAndBatter(state, in);
    const int methodsLine = ReadIncrementAndMethods(state, in);
    ReadMethodFlags(state, in);
    ReadProfileDepthAndArea(state, in);
    ReadSoilRows(state, in);
    CheckUserUnitsGiven(state, in, methodsLine);
    ReadVerificationDepths(state, in);
    ReadLoadingAndOptions(state, in);
    ReadAreaTable(state, in);
    ReadCriticalDepth(state, in);
    ReadLoadTransferBlocks(state, in);
    // Whatever follows the Q-w record is not part of the input.
}

void SetUnitLabels(UnitSettings& units) {
    const bool english = units.unitSystem == static_cast<int>(UnitSystem::English);
    units.lengthLabel = english ? "FT." : "M. ";
    units.smallLengthLabel = english ? "IN." : "MM.";
    units.forceLabel = english ? "KIP" : "KN.";
    units.stressLabel = english ? "KSF" : "KPA";
    units.unitWeightLabel = english ? "LB/FT^3" : "KN/M^3 ";
    units.areaLabel = english ? "IN2" : "M2 ";
}

void ReadConeTable(AnalysisState& state, ValueReader& coneFile) {
    RecordReader in(coneFile);
    ConeTable& cone = state.cone;
    const std::string record = "first record (count)";
    int unused = 0;
    in.Read(record, {{unused, "first value"}, {cone.count, "cone row count"}});
    in.RequireRange(record, "cone row count", cone.count, 0, kMaxConeRows);
    for (int j = 1; j <= cone.count; ++j) {
        in.Read("cone row " + std::to_string(j), {{cone.depth(j), "depth"}, {cone.coneResistance(j), "cone resistance"}});
    }
}

ValueReader OpenInputFile(const std::string& name, const std::string& description) {
    const std::string path = TrimmedName(name);
    if (path.empty()) throw InputError(kExchangeFileName, "no name given for the " + description);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw InputError(path, "cannot open the " + description);
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) throw InputError(path, "cannot read the " + description);
    return ValueReader(path, content.str());
}

}  // namespace quarn
