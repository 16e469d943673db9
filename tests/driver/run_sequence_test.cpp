// The two computation passes followed with stand-in routines: which routine
// runs when and with which result slot, which tables are printed, that every
// table shows its own method's values with the factored end bearing, and what
// the load-settlement stage is handed.
#include "driver/run_pile_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace quarn {
namespace {

// Every sublayer's factor on unit end bearing in these fixtures.
constexpr double kBearingFactor = 0.5f;

// Stand-ins that leave recognisable values: method c leaves a cumulative side
// resistance of 100 c + j and a unit side friction of c + j / 10 at node j;
// the integration of slot s leaves a tip capacity of 10 s + j; the user's
// units leave 500 + j and an end bearing of 50 + j.  Each call is logged.
class StandInEngine {
public:
    std::vector<std::string> log;
    // What the load-settlement stage found when it ran.
    std::vector<double> handedSide, handedTip, handedUnitSide, handedPosition;
    double userUnitFriction = 0.0;

    PassRoutines Routines() {
        PassRoutines r;
        r.buildSegmentProfile = [this](AnalysisState& s) {
            log.push_back("profile");
            s.profile.segmentCount = 5;
            for (int j = 1; j <= 5; ++j) {
                s.profile.bearingFactorLrfd(j) = kBearingFactor;
                s.profile.userUnitFriction(j) = userUnitFriction;
            }
        };
        r.capacityByPenetration = [this](AnalysisState& s) { Integrate(s); };
        r.userUnitTransfers = [this](AnalysisState& s) {
            log.push_back("user");
            LeaveVerticalDepths(s);
            for (int j = 1; j <= s.nodes.nodeCount; ++j) {
                s.results.userSideResistance(j) = 500 + j;
                s.results.userEndBearing(j) = 50 + j;
            }
        };
        r.fhwaSideFriction = [this](AnalysisState& s) {
            Method(s, MethodCode::Fhwa, s.locals.fhwa.cumulativeSideResistance, s.locals.fhwa.unitFriction);
        };
        r.usaceSideFriction = [this](AnalysisState& s) {
            Method(s, MethodCode::Usace, s.side.cumulativeSide, s.side.unitFriction);
        };
        r.lambdaSideFriction = [this](AnalysisState& s) {
            Method(s, MethodCode::Lambda, s.locals.lambda.cumulativeSideResistance, s.locals.lambda.unitFriction);
        };
        r.apiSideFriction = [this](AnalysisState& s) { Shared(s, MethodCode::Api); };
        r.ngiSideFriction = [this](AnalysisState& s) { Shared(s, MethodCode::Ngi); };
        r.icpSideFriction = [this](AnalysisState& s) { Shared(s, MethodCode::Icp); };
        r.fugroSideFriction = [this](AnalysisState& s) { Shared(s, MethodCode::Fugro); };
        r.uwaSideFriction = [this](AnalysisState& s) { Shared(s, MethodCode::Uwa); };
        r.runLoadSettlement = [this](AnalysisState& s) {
            log.push_back("settlement");
            for (int j = 1; j <= s.nodes.nodeCount; ++j) {
                handedSide.push_back(s.side.cumulativeSide(j));
                handedTip.push_back(s.capacity.tipCapacity(j));
                handedUnitSide.push_back(s.side.limitedUnitSide(j));
                handedPosition.push_back(s.nodes.nodeDepth(j));
            }
        };
        r.printVerificationTzCurves = [this](AnalysisState&) { log.push_back("verification"); };
        return r;
    }

private:
    void Integrate(AnalysisState& s) {
        const int slot = s.run.resultSlot;
        log.push_back("slot " + std::to_string(slot));
        for (int j = 1; j <= s.nodes.nodeCount; ++j) {
            s.capacity.tipCapacity(j) = 10 * slot + j;
            if (slot == Slot(ResultSlot::Fhwa)) s.results.fhwaTipCapacity(j) = 10 * slot + j;
            if (slot == Slot(ResultSlot::Usace)) s.results.usaceTipCapacity(j) = 10 * slot + j;
            if (slot == Slot(ResultSlot::UserUnits)) s.results.userEndBearing(j) = 10 * slot + j;
        }
    }

    // Method routines leave vertical depths in the node positions.
    static void LeaveVerticalDepths(AnalysisState& s) {
        for (int j = 1; j <= s.nodes.nodeCount; ++j) s.nodes.nodeDepth(j) = (j - 1) * s.pile.verticalIncrement;
    }

    void Method(AnalysisState& s, MethodCode m, NodeTable& side, NodeTable& unitSide) {
        const int c = Code(m);
        log.push_back("method " + std::to_string(c));
        LeaveVerticalDepths(s);
        for (int j = 1; j <= s.nodes.nodeCount; ++j) {
            side(j) = 100 * c + j;
            unitSide(j) = c + j / 10.0;
            s.results.methodSideResistance(j, c) = 100 * c + j;
        }
    }

    // API RP-2A and the cone methods print the limited unit side friction.
    void Shared(AnalysisState& s, MethodCode m) {
        Method(s, m, s.side.cumulativeSide, s.side.limitedUnitSide);
        for (int j = 1; j <= s.nodes.nodeCount; ++j) s.side.unitFriction(j) = -1.0;  // not what the table shows
    }
};

struct RunFixture {
    AnalysisState state;
    StandInEngine engine;

    // A closed pile of embedded length 2 with increment 1: nodes at 0, 1 and 2.
    RunFixture() {
        state.out.report.CollectInMemory();
        state.out.plot.CollectInMemory();
        state.units.unitSystem = 1;
        state.units.lengthLabel = "FT.";
        state.units.forceLabel = "KIP";
        state.pile.length = 2.0;
        state.pile.lengthIncrement = 1.0;
        state.pile.verticalIncrement = 1.0;
        state.pile.closedEnded = 1;
        state.options.printInterval = 1;
        state.options.loadTransferMethod = Code(MethodCode::Api);
        state.run.pass = 1;
    }

    void SelectAll() {
        for (int c = 1; c <= kMethodCount; ++c) state.methodFlags.selected(c) = 1;
    }

    void Run() { RunPassesAndSettlement(state, engine.Routines()); }

    std::vector<std::string> PlotLines() const {
        std::vector<std::string> lines;
        std::istringstream in(state.out.plot.Collected());
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }
};

// The capacity row as an independent formatter writes it.
std::string PlotRow(double position, double side, double end, double capacity, double unitSide) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "  %7.2f  %8.1f  %8.1f  %9.1f  %9.3f", position, side, end, capacity, unitSide);
    return buf;
}

struct SequenceCase {
    const char* name;
    int loading;
    double userUnitFriction;
    int cptMethods;
    int verificationCount;
    std::vector<std::string> expected;
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

class PassOrder : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(PassOrder, RoutinesRunInOrderWithTheirSlots) {
    const SequenceCase& c = GetParam();
    RunFixture f;
    f.state.options.loading = c.loading;
    f.engine.userUnitFriction = c.userUnitFriction;
    f.state.options.cptMethods = c.cptMethods;
    f.state.verification.count = c.verificationCount;
    f.Run();
    EXPECT_EQ(f.engine.log, c.expected);
}

// The top of each pass: the profile and the integrations of slots 1, 2 and 3.
const std::vector<std::string> kTop = {"profile", "slot 1", "slot 2", "slot 3"};

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

const std::vector<std::string> kPassOneMethods = {"method 1", "slot 1", "method 2", "slot 2", "method 3", "slot 3"};
const std::vector<std::string> kApi = {"method 4", "slot 4"};
const std::vector<std::string> kCone = {"method 6", "slot 5", "method 7", "slot 6",
                                        "method 8", "slot 7", "method 9", "slot 8"};

INSTANTIATE_TEST_SUITE_P(
    Runs, PassOrder,
    ::testing::Values(
        SequenceCase{"NoUserUnitsNoCone", 0, 0.0, 0, 0,
                     Join({kTop, kPassOneMethods, kTop, kApi, {"settlement"}})},
        // Under compression the user's units need no integration of their own.
        SequenceCase{"UserUnitsInCompression", 0, 0.25, 0, 0,
                     Join({kTop, {"user"}, kPassOneMethods, kTop, kApi, {"settlement"}})},
        // Under tension their slot 9 gives the self weight; they run in pass 1 only.
        SequenceCase{"UserUnitsInTension", 1, 0.25, 0, 0,
                     Join({kTop, {"user", "slot 9"}, kPassOneMethods, kTop, kApi, {"settlement"}})},
        SequenceCase{"ConeMethods", 0, 0.0, 1, 0,
                     Join({kTop, kPassOneMethods, kTop, kApi, kCone, {"settlement"}})},
        // Only the switch value 1 runs the cone methods.
        SequenceCase{"ConeSwitchTwo", 0, 0.0, 2, 0, Join({kTop, kPassOneMethods, kTop, kApi, {"settlement"}})},
        SequenceCase{"VerificationDepths", 0, 0.0, 0, 2,
                     Join({kTop, kPassOneMethods, kTop, kApi, {"settlement", "verification"}})}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

// With every method running and selected, the plot file holds the header and
// three rows of each of the nine tables in report order.  Row of node 2
// (position 1.0), end bearing factored by 0.5:
//   GENERAL  side 502, end (50 + 2) x 0.5 = 26, capacity 528, unit 0.25 (the sublayer's)
//   FHWA     side 102, end (10 + 2) x 0.5 = 6,  capacity 108, unit 1.2
//   USACE    side 202, end 22 x 0.5 = 11, capacity 213, unit 2.2
//   LAMBDA 2 side 302, end 32 x 0.5 = 16, capacity 318, unit 3.2
//   API      side 402, end 42 x 0.5 = 21, capacity 423, unit 4.2
//   NGI (code 6, slot 5) side 602, end 52 x 0.5 = 26, capacity 628, unit 6.2
//   ICP (7, 6) 702, 31, 733; FUGRO (8, 7) 802, 36, 838; UWA (9, 8) 902, 41, 943
TEST(PassTables, EveryTableShowsItsOwnMethodWithTheFactoredEndBearing) {
    RunFixture f;
    f.SelectAll();
    f.engine.userUnitFriction = 0.25;
    f.state.options.cptMethods = 1;
    f.Run();
    const std::vector<std::string> lines = f.PlotLines();
    ASSERT_EQ(lines.size(), 1u + 9u * 3u);
    EXPECT_EQ(lines[0], "           9           3           1           4");
    struct Expected {
        double side, end, capacity, unitSide;
    };
    const Expected rows[] = {{502, 26, 528, 0.25}, {102, 6, 108, 1.2},  {202, 11, 213, 2.2},
                             {302, 16, 318, 3.2},  {402, 21, 423, 4.2}, {602, 26, 628, 6.2},
                             {702, 31, 733, 7.2},  {802, 36, 838, 8.2}, {902, 41, 943, 9.2}};
    for (int t = 0; t < 9; ++t) {
        SCOPED_TRACE("table " + std::to_string(t + 1));
        const Expected& e = rows[t];
        EXPECT_EQ(lines[1 + 3 * t + 1], PlotRow(1.0, e.side, e.end, e.capacity, e.unitSide));
    }
    const std::string& report = f.state.out.report.Collected();
    const char* titles[] = {"* GENERAL METHOD *",       "*  FED. HWY. METHOD  *",
                            "* ARMY CORPS METHOD  *",   "*  LAMBDA 2 METHOD   *",
                            "*  API RP-2A (2010)  *",   "*  NORWEIGIAN GEOTECHNICAL INSTITUTE (NGI) METHOD  *",
                            "*  IMPERIAL COLLEGE (MTD) METHOD  *", "*    FUGRO 2004 (FUGRO) METHOD    *",
                            "*  UNIV. OF WESTERN AUSTRALIA (UWA) METHOD  *"};
    std::size_t at = 0;
    for (const char* title : titles) {
        const std::size_t found = report.find(title, at);
        ASSERT_NE(found, std::string::npos) << title << " missing or out of order";
        at = found;
    }
}

struct SelectionCase {
    const char* name;
    std::vector<int> flags;  // by MethodCode
    double userUnitFriction;
    int cptMethods;
    std::vector<std::string> titles;
};

void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

class TableSelection : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(TableSelection, PrintsTheSelectedTablesOfMethodsThatRan) {
    const SelectionCase& c = GetParam();
    RunFixture f;
    for (int m = 1; m <= kMethodCount; ++m) f.state.methodFlags.selected(m) = c.flags[m - 1];
    f.engine.userUnitFriction = c.userUnitFriction;
    f.state.options.cptMethods = c.cptMethods;
    f.Run();
    std::vector<std::string> titles;
    std::istringstream in(f.state.out.report.Collected());
    for (std::string line; std::getline(in, line);) {
        if (line.find("METHOD") != std::string::npos || line.find("API RP-2A") != std::string::npos) {
            titles.push_back(line.substr(line.find('*')));
        }
    }
    for (std::string& t : titles) t.pop_back();  // the CR of the line end
    EXPECT_EQ(titles, c.titles);
    // The header counts what is printed; each table adds its three rows.
    const std::vector<std::string> lines = f.PlotLines();
    EXPECT_EQ(lines.size(), 1 + 3 * c.titles.size());
    EXPECT_EQ(std::stoi(lines[0].substr(0, 12)), static_cast<int>(c.titles.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Flags, TableSelection,
    ::testing::Values(
        SelectionCase{"NoneSelected", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0.25, 1, {}},
        // All the user's values zero: no GENERAL table whatever its flag.
        SelectionCase{"UserUnitsAllZero", {0, 0, 0, 0, 1, 0, 0, 0, 0}, 0.0, 0, {}},
        SelectionCase{"UserUnitsGiven", {0, 0, 0, 0, 1, 0, 0, 0, 0}, 0.25, 0, {"* GENERAL METHOD *"}},
        // Cone methods selected while the cone switch is off print nothing.
        SelectionCase{"ConeOff", {0, 1, 0, 0, 0, 1, 1, 1, 1}, 0.0, 0, {"* ARMY CORPS METHOD  *"}},
        // Only a flag of exactly 1 selects.
        SelectionCase{"FlagTwo", {2, 0, 1, 2, 0, 0, 0, 0, 0}, 0.0, 0, {"*  LAMBDA 2 METHOD   *"}},
        SelectionCase{"ConeOn",
                      {0, 0, 0, 1, 0, 0, 1, 0, 1},
                      0.0,
                      1,
                      {"*  API RP-2A (2010)  *", "*  IMPERIAL COLLEGE (MTD) METHOD  *",
                       "*  UNIV. OF WESTERN AUSTRALIA (UWA) METHOD  *"}}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

// A battered pile: the method routines leave vertical depths, yet every table
// and the hand-over see lengths along the pile.  With batter 0.3 rad, node 3
// lies 2.00 along the pile and 2 x cos(0.3) = 1.9107 below ground.
TEST(PassTables, TablesAndHandOverSeePositionsAlongThePile) {
    RunFixture f;
    f.state.pile.batter = 0.3;
    f.state.pile.verticalIncrement = std::cos(0.3);
    f.engine.userUnitFriction = 0.25;
    f.state.methodFlags.selected(Code(MethodCode::UserUnits)) = 1;
    f.state.methodFlags.selected(Code(MethodCode::Fhwa)) = 1;
    f.state.methodFlags.selected(Code(MethodCode::Api)) = 1;
    f.Run();
    const std::vector<std::string> lines = f.PlotLines();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[3].substr(0, 9), "     2.00");  // GENERAL, node 3
    EXPECT_EQ(lines[6].substr(0, 9), "     2.00");  // FHWA, node 3
    EXPECT_EQ(lines[9].substr(0, 9), "     2.00");  // API RP-2A, node 3
    // Position and depth columns of node 3 in each of the three tables.
    const std::string& report = f.state.out.report.Collected();
    std::size_t rows = 0;
    for (std::size_t at = report.find("   2.00         1.91"); at != std::string::npos;
         at = report.find("   2.00         1.91", at + 1)) {
        ++rows;
    }
    EXPECT_EQ(rows, 3u);
    EXPECT_EQ(f.engine.handedPosition, (std::vector<double>{0.0, 1.0, 2.0}));
}

struct HandOverCase {
    const char* name;
    int method;
    int cptMethods;
    double userUnitFriction;
    std::vector<double> side, tip, unitSide;
};

void PrintTo(const HandOverCase& c, std::ostream* os) { *os << c.name; }

class HandOver : public ::testing::TestWithParam<HandOverCase> {};

// The chosen method's own values reach the load-settlement stage, with its
// end bearing before the factor, whatever method ran last.
TEST_P(HandOver, ChosenMethodReachesTheLoadSettlementStage) {
    const HandOverCase& c = GetParam();
    RunFixture f;
    f.state.options.loadTransferMethod = c.method;
    f.state.options.cptMethods = c.cptMethods;
    f.engine.userUnitFriction = c.userUnitFriction;
    f.state.options.printInterval = 3;  // printing every third node changes nothing handed over
    f.Run();
    EXPECT_EQ(f.engine.handedSide, c.side);
    EXPECT_EQ(f.engine.handedTip, c.tip);
    EXPECT_EQ(f.engine.handedUnitSide, c.unitSide);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, HandOver,
    ::testing::Values(
        // Revised Lambda ran before API RP-2A overwrote the shared arrays: side
        // 300 + j, unfactored tip 30 + j, unit side 3 + j / 10.
        HandOverCase{"Lambda", 3, 1, 0.0, {301, 302, 303}, {31, 32, 33}, {3.1, 3.2, 3.3}},
        HandOverCase{"Fhwa", 1, 0, 0.0, {101, 102, 103}, {11, 12, 13}, {1.1, 1.2, 1.3}},
        HandOverCase{"Api", 4, 1, 0.0, {401, 402, 403}, {41, 42, 43}, {4.1, 4.2, 4.3}},
        // The user's units hand over their unfactored 50 + j and their sublayer's unit friction.
        HandOverCase{"UserUnits", 5, 0, 0.25, {501, 502, 503}, {51, 52, 53}, {0.25, 0.25, 0.25}},
        HandOverCase{"Uwa", 9, 1, 0.0, {901, 902, 903}, {81, 82, 83}, {9.1, 9.2, 9.3}},
        // A method that did not run hands over zeros.
        HandOverCase{"ConeMethodNotRun", 7, 0, 0.0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        HandOverCase{"UserUnitsNotRun", 5, 0, 0.0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        HandOverCase{"CodeOutOfRange", 10, 1, 0.0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}),
    [](const ::testing::TestParamInfo<HandOverCase>& info) { return std::string(info.param.name); });

// A factor of 0 on unit end bearing prints an end bearing of 0 but leaves the
// handed-over end bearing alone.
TEST(PassTables, ZeroBearingFactorPrintsNoEndBearingButHandsOverTheUnfactored) {
    RunFixture f;
    f.state.methodFlags.selected(Code(MethodCode::Api)) = 1;
    PassRoutines routines = f.engine.Routines();
    const PassRoutines::Routine build = routines.buildSegmentProfile;
    routines.buildSegmentProfile = [build](AnalysisState& s) {
        build(s);
        for (int j = 1; j <= 5; ++j) s.profile.bearingFactorLrfd(j) = 0.0;
    };
    RunPassesAndSettlement(f.state, routines);
    const std::vector<std::string> lines = f.PlotLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], PlotRow(1.0, 402, 0.0, 402, 4.2));
    EXPECT_EQ(f.engine.handedTip, (std::vector<double>{41, 42, 43}));
}

// The tip node of a profile that ends at the tip has no sublayer below it:
// it takes the last sublayer's factor on unit end bearing and, for the user's
// units, the last sublayer's unit side friction.
// Regression: the tip took the cleared entry beyond the profile, so its end
// bearing printed 0 and the GENERAL unit side friction 0.
// Two sublayers, three nodes; node 3 (position 2.0):
//   GENERAL  side 503, end (50 + 3) x 0.5 = 26.5, capacity 529.5, unit 0.4 (sublayer 2)
//   API      side 403, end (40 + 3) x 0.5 = 21.5, capacity 424.5, unit 4.3
TEST(PassTables, TipNodeBelowTheLastSublayerTakesTheLastSublayersValues) {
    RunFixture f;
    f.state.methodFlags.selected(Code(MethodCode::UserUnits)) = 1;
    f.state.methodFlags.selected(Code(MethodCode::Api)) = 1;
    f.state.options.loadTransferMethod = Code(MethodCode::UserUnits);
    f.engine.userUnitFriction = 0.25;
    PassRoutines routines = f.engine.Routines();
    const PassRoutines::Routine build = routines.buildSegmentProfile;
    routines.buildSegmentProfile = [build](AnalysisState& s) {
        build(s);
        s.profile.segmentCount = 2;
        s.profile.userUnitFriction(2) = 0.4;
        for (int j = 3; j <= 5; ++j) {  // what a rebuild leaves beyond the profile
            s.profile.bearingFactorLrfd(j) = 0.0;
            s.profile.userUnitFriction(j) = 0.0;
        }
    };
    RunPassesAndSettlement(f.state, routines);
    const std::vector<std::string> lines = f.PlotLines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[3], PlotRow(2.0, 503, 26.5, 529.5, 0.4));
    EXPECT_EQ(lines[6], PlotRow(2.0, 403, 21.5, 424.5, 4.3));
    EXPECT_EQ(f.engine.handedUnitSide, (std::vector<double>{0.25, 0.4, 0.4}));
}

}  // namespace
}  // namespace quarn
