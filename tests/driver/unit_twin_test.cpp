// Twin analyses: a pile analysed in English units and the same pile converted
// exactly to SI must print the same capacities and the same load-settlement
// curve; and moving every soil-row depth by 1e-9 must change no printed result.
// Each example under examples/ and a few small piles are run whole, both ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/input_fixture.h"

namespace quarn {
namespace {

namespace fs = std::filesystem;
using testing::InputFixture;
using testing::RunAnalysisHere;
using testing::RunFilesFixture;
using testing::ScratchDir;

// ---------------------------------------------------------------- exact unit conversions

// Exact by definition, written as ratios of integers: the international foot
// and pound, and standard gravity.
constexpr double kMetresPerFoot = 3048.0 / 10000.0;
constexpr double kMillimetresPerInch = 254.0 / 10.0;
constexpr double kMetresPerInch = 254.0 / 10000.0;
constexpr double kSquareMetresPerSquareInch = kMetresPerInch * kMetresPerInch;
constexpr double kNewtonsPerPound = (45359237.0 / 100000000.0) * (980665.0 / 100000.0);
constexpr double kKilonewtonsPerKip = kNewtonsPerPound;
constexpr double kKpaPerPsi = kNewtonsPerPound / kSquareMetresPerSquareInch / 1000.0;
constexpr double kKpaPerPsf = kNewtonsPerPound / (kMetresPerFoot * kMetresPerFoot) / 1000.0;
constexpr double kCubicMetresPerCubicFoot = kMetresPerFoot * kMetresPerFoot * kMetresPerFoot;
constexpr double kKnPerCubicMetrePerPcf = kNewtonsPerPound / kCubicMetresPerCubicFoot / 1000.0;

// What an input item measures; each has its English and its SI unit.
enum class Item { Same, Length, SoilDepth, Diameter, Movement, Area, Modulus, Stress, UnitWeight };

double SiPerEnglish(Item item) {
    switch (item) {
        case Item::Same: return 1.0;
        case Item::Length:
        case Item::SoilDepth: return kMetresPerFoot;
        case Item::Diameter: return kMillimetresPerInch;  // also the movements read in millimetres
        case Item::Movement: return kMetresPerInch;       // the tip movements of record 15
        case Item::Area: return kSquareMetresPerSquareInch;
        case Item::Modulus: return kKpaPerPsi;
        case Item::Stress: return kKpaPerPsf;
        case Item::UnitWeight: return kKnPerCubicMetrePerPcf;
    }
    return 1.0;
}

std::string FormatValue(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// The values of one input line, up to the slash that ends the record.
std::vector<std::string> ValuesOf(const std::string& line) {
    std::string head = line.substr(0, line.find('/'));
    std::replace(head.begin(), head.end(), ',', ' ');
    std::istringstream in(head);
    std::vector<std::string> values;
    for (std::string v; in >> v;) values.push_back(v);
    return values;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// How an input is rewritten: into the other unit system, and with every soil
// row below the ground surface moved by a small depth (the row at the surface
// stays there: a row above the ground is no valid input).
struct Rewrite {
    int toUnitSystem = 0;  // 1 English, 2 SI, 0 as it is
    double nudge = 0.0;    // down when positive, in the input's length unit
};

// Rewrites an input data file item by item.  Each record stands on one line,
// as in the examples.
class InputRewriter {
public:
    InputRewriter(const std::string& text, Rewrite how) : lines_(LinesOf(text)), how_(how) {}

    std::string Rewritten() {
        for (int t = 0; t < 3; ++t) out_.push_back(lines_.at(next_++));  // titles
        const std::vector<std::string> r2 = Record({Item::Same, Item::Same, Item::Same, Item::Same});
        if (how_.toUnitSystem != 0) {
            std::vector<std::string> v = r2;
            v[0] = std::to_string(how_.toUnitSystem);
            out_.back() = Join(v);
        }
        const int rows = std::stoi(r2[2]);
        Record({Item::Diameter, Item::Area, Item::Diameter, Item::Diameter, Item::Modulus, Item::Length,
                Item::Length});
        Record({Item::Length, Item::Diameter, Item::Same});
        Record({Item::Length, Item::Length, Item::Same, Item::Same, Item::Same, Item::Same, Item::Same});
        Record(std::vector<Item>(9, Item::Same));
        Record({Item::Length, Item::Area});
        for (int i = 0; i < rows; ++i) {
            const std::vector<std::string> a =
                Record({Item::SoilDepth, Item::Same, Item::Same, Item::UnitWeight, Item::Same, Item::Same});
            const bool sand = std::stod(a[1]) == 1.0;
            // Columns 7 to 20.  A sand row holds its blow count in column 10
            // and a movement in column 18; a clay or silt row its remolded
            // strength and a Tomlinson case number.
            Record({Item::Stress, Item::Stress, Item::Stress, sand ? Item::Same : Item::Stress, Item::Same,
                    Item::Same, Item::Stress, Item::Stress, Item::Stress, Item::Same, Item::Same,
                    sand ? Item::Diameter : Item::Same, Item::Diameter, Item::Same});
        }
        if (Switch() == 1) Rows(Switch(), {Item::Length});        // verification depths
        Record({Item::Same, Item::Same});                         // loading
        Record({Item::Same, Item::Same, Item::Same});             // clay, plug, long pile
        const std::vector<std::string> r12 = Record({Item::Same, Item::Same});
        Rows(std::stoi(r12[0]), {Item::Length, Item::Area});      // areas along the pile
        Record({Item::Same, Item::Length});                       // critical depth
        if (Switch() == 1) Rows(Switch(), {Item::Length, Item::Same, Item::Same});
        if (Switch() == 1) Rows(Switch(), {Item::Movement});
        if (Switch() == 1) Record({Item::Same, Item::Same});
        std::string text;
        for (const std::string& line : out_) text += line + "\n";
        return text;
    }

private:
    static std::string Join(const std::vector<std::string>& values) {
        std::string line;
        for (const std::string& v : values) line += (line.empty() ? "" : " ") + v;
        return line;
    }

    std::string Value(Item item, const std::string& text) const {
        double v = std::stod(text);
        if (item == Item::SoilDepth && v > 0.0) v += how_.nudge;
        if (how_.toUnitSystem == 2) v *= SiPerEnglish(item);
        if (how_.toUnitSystem == 1) v /= SiPerEnglish(item);
        return item == Item::Same ? text : FormatValue(v);
    }

    std::vector<std::string> Record(const std::vector<Item>& items) {
        const std::vector<std::string> values = ValuesOf(lines_.at(next_++));
        EXPECT_EQ(values.size(), items.size()) << "input line " << next_ << ": " << lines_.at(next_ - 1);
        std::vector<std::string> rewritten;
        for (std::size_t k = 0; k < values.size() && k < items.size(); ++k) {
            rewritten.push_back(Value(items[k], values[k]));
        }
        out_.push_back(Join(rewritten));
        return values;
    }

    int Switch() { return std::stoi(Record({Item::Same})[0]); }
    void Rows(int count, const std::vector<Item>& items) {
        for (int j = 0; j < count; ++j) Record(items);
    }

    std::vector<std::string> lines_;
    Rewrite how_;
    std::vector<std::string> out_;
    std::size_t next_ = 0;
};

std::string RewriteCone(const std::string& text, Rewrite how) {
    const std::vector<std::string> lines = LinesOf(text);
    std::string out = lines.at(0) + "\n";
    const int count = std::stoi(ValuesOf(lines.at(0)).at(1));
    auto convert = [&](double v, double siPerEnglish) {
        if (how.toUnitSystem == 2) return v * siPerEnglish;
        if (how.toUnitSystem == 1) return v / siPerEnglish;
        return v;
    };
    for (int j = 1; j <= count; ++j) {
        const std::vector<std::string> v = ValuesOf(lines.at(static_cast<std::size_t>(j)));
        out += FormatValue(convert(std::stod(v.at(0)), kMetresPerFoot)) + " " +
               FormatValue(convert(std::stod(v.at(1)), kKpaPerPsf)) + "\n";
    }
    return out;
}

// ---------------------------------------------------------------- one run and what it prints

struct PileInput {
    std::string input;
    std::string cone = "0 0\n";
    int unitSystem = 1;
};

PileInput Rewritten(const PileInput& pile, Rewrite how) {
    PileInput out{InputRewriter(pile.input, how).Rewritten(), RewriteCone(pile.cone, how), pile.unitSystem};
    if (how.toUnitSystem != 0) out.unitSystem = how.toUnitSystem;
    return out;
}

PileInput InUnitSystem(const PileInput& pile, int unitSystem) {
    return pile.unitSystem == unitSystem ? pile : Rewritten(pile, {unitSystem, 0.0});
}

struct Printed {
    std::vector<std::string> plotValues;                // every value of the plot data file
    std::vector<std::vector<std::vector<double>>> tables;  // per table, per row: the five values
    std::vector<std::vector<double>> curve;             // top load, top movement, tip load, tip movement
};

std::vector<std::string> WordsOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

Printed RunWhole(const PileInput& pile) {
    ScratchDir dir;
    RunFilesFixture files;
    files.inputText = pile.input;
    files.cone = pile.cone;
    files.WriteInto(dir);
    const testing::RunOutcome outcome = RunAnalysisHere();
    EXPECT_EQ(outcome.status, 0) << outcome.console;
    Printed printed;
    printed.plotValues = WordsOf(dir.ReadFile("plot.plt"));
    const std::vector<std::string>& w = printed.plotValues;
    if (w.size() < 4) {
        ADD_FAILURE() << "no plot data";
        return printed;
    }
    const int tableCount = std::stoi(w[0]);
    const int rowCount = std::stoi(w[1]);
    std::size_t at = 4;
    for (int t = 0; t < tableCount; ++t) {
        printed.tables.emplace_back();
        for (int r = 0; r < rowCount; ++r) {
            std::vector<double> row;
            for (int c = 0; c < 5; ++c) row.push_back(std::stod(w.at(at++)));
            printed.tables.back().push_back(row);
        }
    }
    const std::vector<std::string> report = LinesOf(dir.ReadFile("report.out"));
    std::size_t line = 0;
    while (line < report.size() && report[line].find("LOAD VERSUS SETTLEMENT CURVE") == std::string::npos) ++line;
    while (line < report.size() && report[line].find("TOP  LOAD") == std::string::npos) ++line;
    for (line += 2; line < report.size(); ++line) {
        const std::vector<std::string> v = WordsOf(report[line]);
        if (v.size() != 4) break;
        std::vector<double> point;
        for (const std::string& x : v) point.push_back(std::stod(x));
        printed.curve.push_back(point);
    }
    return printed;
}

// One unit in the last printed digit of a value: 0.1 for "21.2", 1e-6 for "0.1269E-01".
double LastDigit(const std::string& text) {
    const std::size_t e = text.find_first_of("Ee");
    const std::string mantissa = text.substr(0, e);
    const std::size_t point = mantissa.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    const int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
    return std::pow(10.0, exponent - decimals);
}

bool Agree(double a, double b, double relative, double absolute) {
    return std::fabs(a - b) <= relative * std::max(std::fabs(a), std::fabs(b)) + absolute;
}

// ---------------------------------------------------------------- the piles

PileInput FromFixture(const InputFixture& f) { return {f.Text(), "0 0\n", 1}; }

PileInput Example(const std::string& name) {
    const fs::path dir = fs::path(QUARN_SOURCE_DIR) / "examples" / name;
    auto read = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::vector<std::string> names = LinesOf(read(dir / "names.dat"));
    auto trimmed = [](std::string s) {
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    };
    PileInput pile{read(dir / trimmed(names.at(4))), read(dir / trimmed(names.at(7))), 1};
    pile.unitSystem = std::stoi(ValuesOf(LinesOf(pile.input).at(3)).at(0));
    return pile;
}

// The fixture's 12-in. open pipe pile, 40 ft in sand over clay, 1-ft increments.
PileInput SandOverClay() { return FromFixture(InputFixture{}); }

// The fixture's pile cut to 20 ft, its tip on the boundary of sand and clay.
PileInput TipOnALayerBoundary() {
    InputFixture f;
    f.record3 = "0 144 12 11 29000000 20 0";
    return FromFixture(f);
}

// The same pile taken as unplugged: an open pipe with its tip area given.
PileInput UnpluggedPipe() {
    InputFixture f;
    f.record11 = "0 2 0";
    return FromFixture(f);
}

// Clay over clay with 0.3-ft sublayers, the layer boundary at 12 ft: the sum
// of forty increments of 0.3 lies 7e-15 below the row.
PileInput ThinSublayersInClay() {
    InputFixture f;
    f.record5 = "0 0.3 1 0 4 0 0";
    f.record7 = "60 20";
    f.soilRows = {
        "0 1 0 120 30 0",  "0 0 0 25 7 0 0 0 0 1 1 0 0 0",         // sand 0-3 ft
        "3 1 0 120 30 0",  "0 0 0 25 7 0 0 0 0 1 1 0 0 0",
        "3 2 0 110 0 0",   "0 0 600 300 2 20 0 0 0 1 1 0 0 0",     // soft clay 3-12 ft
        "12 2 0 110 0 0",  "0 0 600 300 2 20 0 0 0 1 1 0 0 0",
        "12 2 0 110 0 0",  "0 0 2000 800 2 20 0 0 0 1 1 0 0 0",    // stiff clay 12-60 ft
        "60 2 0 110 0 0",  "0 0 2000 800 2 20 0 0 0 1 1 0 0 0",
    };
    f.record2 = "1 5 6 0";
    return FromFixture(f);
}

// The user's load-transfer units on every row (psf), with a tension factor of
// 0.7 read under the given loading.
PileInput UserUnits(const char* loading) {
    InputFixture f;
    f.record6 = "1 0 0 1 1 0 0 0 0";
    f.soilRows = {
        "0 1 0 120 30 0",  "0 0 0 25 7 0 0 400 20000 1 1 0 0 0",
        "20 1 0 120 32 0", "0 0 0 30 7 0 0 800 40000 1 1 0 0 0",
        "20 2 0 110 0 0",  "0 0 1000 400 2 20 0 500 9000 1 1 0 0 0",
        "60 2 0 110 0 0",  "0 0 2000 800 2 20 0 900 18000 1 1 0 0 0",
    };
    f.record10 = loading;
    return FromFixture(f);
}

// A 60-in. solid concrete pile pulled out of sand over clay, the water table
// at the depth of the first submerged row (unit weight below 75 pcf).
PileInput PulledConcretePile(const std::vector<std::string>& soilRows) {
    InputFixture f;
    f.record2 = "1 1 " + std::to_string(soilRows.size() / 2) + " 1";
    f.record3 = "0 0 60 0 4000000 40 0";
    f.record5 = "0 1 3 0 4 0 0";
    f.soilRows = soilRows;
    f.record10 = "1 0.7";
    return FromFixture(f);
}

// Submerged from the surface: the water table is lowered to 0.1 ft, in SI too.
PileInput TensionWithTheWaterTableAtTheSurface() {
    return PulledConcretePile({
        "0 1 0 60 30 0",  "0 0 0 25 7 0 0 0 0 1 1 0 0 0",
        "20 1 0 60 32 0", "0 0 0 30 7 0 0 0 0 1 1 0 0 0",
        "20 2 0 50 0 0",  "0 0 1000 400 2 20 0 0 0 1 1 0 0 0",
        "60 2 0 50 0 0",  "0 0 2000 800 2 20 0 0 0 1 1 0 0 0",
    });
}

// Submerged from 1 ft down: the water table lies on the depth above which it
// would be lowered to 0.1 ft.
PileInput TensionWithTheWaterTableAtOneFoot() {
    return PulledConcretePile({
        "0 1 0 120 30 0", "0 0 0 25 7 0 0 0 0 1 1 0 0 0",
        "1 1 0 120 30 0", "0 0 0 25 7 0 0 0 0 1 1 0 0 0",
        "1 1 0 60 30 0",  "0 0 0 25 7 0 0 0 0 1 1 0 0 0",
        "20 1 0 60 32 0", "0 0 0 30 7 0 0 0 0 1 1 0 0 0",
        "20 2 0 50 0 0",  "0 0 1000 400 2 20 0 0 0 1 1 0 0 0",
        "60 2 0 50 0 0",  "0 0 2000 800 2 20 0 0 0 1 1 0 0 0",
    });
}

// The fixture's pile in sand at the surface, with the four cone methods on and
// their cone resistance from the blow count.
PileInput ConeMethodsInSandAtTheSurface() {
    InputFixture f;
    f.record5 = "0 1 1 0 6 1 0";
    f.record6 = "1 1 1 1 0 1 1 1 1";
    return FromFixture(f);
}

// Clay over sand with the boundary at 56.92 ft: the sand's first layer station
// lies 12 x 56.92 in below the ground, which in feet falls one unit of the
// last place short of the row.  The two layers' peak movements and residual
// ratios differ, so the station shows which layer it took them from.
PileInput StationOnAClaySandBoundary() {
    InputFixture f;
    f.record3 = "0 144 12 11 29000000 70 0";
    f.record7 = "100 20";
    f.soilRows = {
        "0 2 0 110 0 0",     "0 0 1000 400 2 20 0 0 0 1 1 0 0.2 0.7",    // clay
        "56.92 2 0 110 0 0", "0 0 2000 800 2 20 0 0 0 1 1 0 0.2 0.7",
        "56.92 1 0 120 36.1 0", "0 0 0 30 7 0 0 0 0 1 1 0 0.6 0",        // sand
        "100 1 0 120 36.1 0",   "0 0 0 40 7 0 0 0 0 1 1 0 0.6 0",
    };
    return FromFixture(f);
}

struct TwinCase {
    const char* name;
    std::function<PileInput()> pile;
    double relative;  // allowed relative difference of every compared value
};

void PrintTo(const TwinCase& c, std::ostream* os) { *os << c.name; }

std::string Identifier(std::string name) {
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

std::string CaseName(const ::testing::TestParamInfo<TwinCase>& info) { return Identifier(info.param.name); }

// ---------------------------------------------------------------- same pile, both unit systems

// Within 1 % everywhere: the stated constants that differ a little between
// the unit systems (47.8 and 47.88 kPa per ksf, 167.58 kPa for 3.5 ksf) stay
// within that.
constexpr double kTwinTolerance = 1.0 / 100.0;
// The end bearing of the cone methods takes pa = 2.1168 ksf (101.35 kPa) in
// English and 100 kPa in SI: 1.35 % apart in a pile tip at the surface.
constexpr double kConeEndBearingPaTolerance = 1.5 / 100.0;

class SameAnswerInBothUnitSystems : public ::testing::TestWithParam<TwinCase> {};

TEST_P(SameAnswerInBothUnitSystems, CapacitiesAndLoadSettlementCurve) {
    const TwinCase& c = GetParam();
    const PileInput pile = c.pile();
    const Printed english = RunWhole(InUnitSystem(pile, 1));
    const Printed si = RunWhole(InUnitSystem(pile, 2));
    ASSERT_EQ(english.tables.size(), si.tables.size());
    // Capacities print one decimal (kips or kN).
    const double rounding = 0.05 * kKilonewtonsPerKip + 0.05;
    for (std::size_t t = 0; t < english.tables.size(); ++t) {
        ASSERT_EQ(english.tables[t].size(), si.tables[t].size());
        for (std::size_t r = 0; r < english.tables[t].size(); ++r) {
            const std::vector<double>& e = english.tables[t][r];
            const std::vector<double>& s = si.tables[t][r];
            EXPECT_NEAR(e[0] * kMetresPerFoot, s[0], 0.01) << "table " << t + 1 << " row " << r + 1;
            EXPECT_TRUE(Agree(e[3] * kKilonewtonsPerKip, s[3], c.relative, rounding))
                << "table " << t + 1 << " at " << s[0] << " m: ultimate capacity " << e[3] * kKilonewtonsPerKip
                << " kN in English, " << s[3] << " kN in SI";
        }
    }
    ASSERT_EQ(english.curve.size(), si.curve.size());
    ASSERT_FALSE(si.curve.empty());
    const double factor[4] = {kKilonewtonsPerKip, kMetresPerInch, kKilonewtonsPerKip, kMetresPerInch};
    const char* what[4] = {"top load", "top movement", "tip load", "tip movement"};
    for (std::size_t i = 0; i < english.curve.size(); ++i) {
        for (std::size_t k = 0; k < 4; ++k) {
            const double e = english.curve[i][k] * factor[k];
            EXPECT_TRUE(Agree(e, si.curve[i][k], c.relative, 0.0))
                << "load-settlement point " << i + 1 << ": " << what[k] << " " << e << " from English, "
                << si.curve[i][k] << " in SI";
        }
    }
}

const TwinCase kTwinCases[] = {
    {"sand over clay", SandOverClay, kTwinTolerance},
    {"unplugged pipe with a tip area", UnpluggedPipe, kTwinTolerance},
    {"thin sublayers in clay", ThinSublayersInClay, kTwinTolerance},
    {"pile tip on a layer boundary", TipOnALayerBoundary, kTwinTolerance},
    {"user units in compression", [] { return UserUnits("0 0.7"); }, kTwinTolerance},
    {"user units in tension", [] { return UserUnits("1 0.7"); }, kTwinTolerance},
    {"tension with the water table at the surface", TensionWithTheWaterTableAtTheSurface, kTwinTolerance},
    {"cone methods in sand at the surface", ConeMethodsInSandAtTheSurface, kConeEndBearingPaTolerance},
    {"station on a clay-sand boundary", StationOnAClaySandBoundary, kTwinTolerance},
    {"example pipe-pile-sand-clay", [] { return Example("pipe-pile-sand-clay"); }, kTwinTolerance},
    {"example precast-concrete-si", [] { return Example("precast-concrete-si"); }, kTwinTolerance},
    {"example battered-h-pile-tension", [] { return Example("battered-h-pile-tension"); }, kTwinTolerance},
    {"example pipe-pile-cpt", [] { return Example("pipe-pile-cpt"); }, kConeEndBearingPaTolerance},
    {"example closed-pipe-user-units", [] { return Example("closed-pipe-user-units"); }, kTwinTolerance},
    {"example square-concrete-usace", [] { return Example("square-concrete-usace"); }, kTwinTolerance},
};

INSTANTIATE_TEST_SUITE_P(Piles, SameAnswerInBothUnitSystems, ::testing::ValuesIn(kTwinCases), CaseName);

// ---------------------------------------------------------------- soil rows moved by 1e-9

constexpr double kNudge = 1e-9;
constexpr double kNudgeTolerance = 0.2 / 100.0;

struct NudgeCase {
    const char* name;
    std::function<PileInput()> pile;
    int unitSystem;  // the system the pile is run in
};

void PrintTo(const NudgeCase& c, std::ostream* os) { *os << c.name; }

std::string NudgeName(const ::testing::TestParamInfo<NudgeCase>& info) {
    return Identifier(info.param.name);
}

class SoilRowsMovedSlightly : public ::testing::TestWithParam<NudgeCase> {};

// Every value of the plot data file (the capacity rows, the t-z and Q-w
// curves, the load distributions) and the load-settlement curve of the report
// stay within 0.2 % and one unit of the last printed digit, with the rows
// moved up and moved down.
TEST_P(SoilRowsMovedSlightly, PrintsTheSameResults) {
    const NudgeCase& c = GetParam();
    const PileInput pile = InUnitSystem(c.pile(), c.unitSystem);
    const Printed plain = RunWhole(pile);
    for (const double nudge : {kNudge, -kNudge}) {
        const Printed moved = RunWhole(Rewritten(pile, {0, nudge}));
        ASSERT_EQ(plain.plotValues.size(), moved.plotValues.size()) << "rows moved by " << nudge;
        for (std::size_t k = 0; k < plain.plotValues.size(); ++k) {
            const std::string& a = plain.plotValues[k];
            const std::string& b = moved.plotValues[k];
            EXPECT_TRUE(Agree(std::stod(a), std::stod(b), kNudgeTolerance, std::max(LastDigit(a), LastDigit(b))))
                << "rows moved by " << nudge << ": plot value " << k + 1 << " was " << a << ", is " << b;
        }
        ASSERT_EQ(plain.curve.size(), moved.curve.size());
        for (std::size_t i = 0; i < plain.curve.size(); ++i) {
            for (std::size_t k = 0; k < 4; ++k) {
                EXPECT_TRUE(Agree(plain.curve[i][k], moved.curve[i][k], kNudgeTolerance, 0.0))
                    << "rows moved by " << nudge << ": load-settlement point " << i + 1;
            }
        }
    }
}

const NudgeCase kNudgeCases[] = {
    {"sand over clay", SandOverClay, 1},
    // 0.3048-m sublayers: the sum of twenty lies 2e-15 below the row at 6.096 m.
    {"sand over clay in SI", SandOverClay, 2},
    {"thin sublayers in clay", ThinSublayersInClay, 1},
    {"pile tip on a layer boundary", TipOnALayerBoundary, 1},
    {"pile tip on a layer boundary in SI", TipOnALayerBoundary, 2},
    {"station on a clay-sand boundary", StationOnAClaySandBoundary, 1},
    {"station on a clay-sand boundary in SI", StationOnAClaySandBoundary, 2},
    {"tension with the water table at one foot", TensionWithTheWaterTableAtOneFoot, 1},
    {"example pipe-pile-sand-clay", [] { return Example("pipe-pile-sand-clay"); }, 1},
    {"example precast-concrete-si", [] { return Example("precast-concrete-si"); }, 2},
    {"example battered-h-pile-tension", [] { return Example("battered-h-pile-tension"); }, 1},
    {"example pipe-pile-cpt", [] { return Example("pipe-pile-cpt"); }, 2},
    {"example closed-pipe-user-units", [] { return Example("closed-pipe-user-units"); }, 1},
    {"example square-concrete-usace", [] { return Example("square-concrete-usace"); }, 2},
};

INSTANTIATE_TEST_SUITE_P(Piles, SoilRowsMovedSlightly, ::testing::ValuesIn(kNudgeCases), NudgeName);

}  // namespace
}  // namespace quarn
