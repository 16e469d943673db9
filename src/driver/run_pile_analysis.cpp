// The run driver: the order in which every step of one analysis runs.
#include "driver/run_pile_analysis.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "input/input_files.h"
#include "input/input_preparation.h"
#include "methods/api_method.h"
#include "methods/capacity.h"
#include "methods/fhwa_method.h"
#include "methods/fugro_method.h"
#include "methods/icp_method.h"
#include "methods/lambda_method.h"
#include "methods/method_selection.h"
#include "methods/ngi_method.h"
#include "methods/usace_method.h"
#include "methods/user_units.h"
#include "methods/uwa_method.h"
#include "profile/soil_profile.h"
#include "profile/sublayer_walk.h"
#include "report/capacity_tables.h"
#include "report/input_echo.h"
#include "report/plot_file.h"
#include "report/report_header.h"
#include "settlement/load_settlement.h"
#include "settlement/verification_curves.h"
#include "state/input_error.h"
#include "textio/layout.h"

namespace quarn {

namespace {

constexpr double kPi = 3.1415927f;
constexpr double kHalfCircle = 180.0f;

void CloseRunFiles(AnalysisState& state) {
    state.out.report.Close();
    state.out.plot.Close();
}

// Keeps what a method leaves for the hand-over, before its end bearing is
// factored: the integration's tip capacity (the user's units keep their own
// end bearing) and the unit side friction that its table shows.
void KeepMethodResults(AnalysisState& state, MethodCode method) {
    const int c = Code(method);
    const CapacityTableSource source = TableSourceOf(state, method);
    for (int j = 1; j <= state.nodes.nodeCount; ++j) {
        state.results.methodEndBearing(j, c) = method == MethodCode::UserUnits
                                                   ? state.results.userEndBearing(j)
                                                   : state.capacity.tipCapacity(j);
        state.results.unitSideProfile(j, c) = source.UnitSideFrictionAt(j);
    }
}

// The factor on unit end bearing at node j: that of the sublayer below it, or
// the last sublayer's for a tip node on the bottom of the profile, which has
// no sublayer below it (like every other value a node takes by its number).
double BearingFactorAt(const AnalysisState& state, int j) {
    return state.profile.bearingFactorLrfd(SublayerBelowNode(state.profile, j));
}

// Factors a method's end bearing (the self weight under tension) at every
// node and forms the ultimate capacity its table prints, in the arrays the
// table reads.
void FactorEndBearing(AnalysisState& state, MethodCode method) {
    const CapacityTableSource source = TableSourceOf(state, method);
    for (int j = 1; j <= state.nodes.nodeCount; ++j) {
        source.endBearing(j) *= BearingFactorAt(state, j);
        source.capacity(j) = source.sideResistance(j) + source.endBearing(j);
    }
}

void PrintTableIfSelected(AnalysisState& state, MethodCode method) {
    if (TableIsPrinted(state, method)) PrintCapacityTable(state, method);
}

// The order the passes run in, with the routines they call.
class PassSequence {
public:
    PassSequence(AnalysisState& state, const PassRoutines& routines) : state_(state), r_(routines) {}

    void RunPass() {
        r_.buildSegmentProfile(state_);
        // The integrations give every method routine its sublayer thicknesses
        // and the FHWA routine the plug state of its slot.
        for (ResultSlot s : {ResultSlot::Fhwa, ResultSlot::Usace, ResultSlot::Lambda}) Integrate(Slot(s));
        FormNodeGrid(state_);
        if (state_.run.pass == 1) WritePlotHeader(state_);
        ResetNodePositions(state_);
        if (state_.run.pass == 1) {
            if (state_.run.userUnitsDone == 0 && MethodRuns(state_, MethodCode::UserUnits)) RunUserUnits();
            RunFirstPassMethods();
        } else {
            RunSecondPassMethods();
        }
    }

private:
    void Integrate(int slot) {
        state_.run.resultSlot = slot;
        r_.capacityByPenetration(state_);
    }

    // A method routine, the capacity integration of its slot, keep and reset.
    void RunMethod(const PassRoutines::Routine& sideFriction, MethodCode method) {
        sideFriction(state_);
        Integrate(SlotOfMethod(Code(method)));
        KeepMethodResults(state_, method);
        ResetNodePositions(state_);
    }

    // The user's units leave their end bearing themselves; only under tension
    // does the integration of their slot replace it by the self weight.
    void RunUserUnits() {
        AnalysisState& s = state_;
        r_.userUnitTransfers(s);
        if (s.options.loading == 1) Integrate(Slot(ResultSlot::UserUnits));
        KeepMethodResults(s, MethodCode::UserUnits);
        for (int j = 1; j <= s.nodes.nodeCount; ++j) {
            s.results.methodSideResistance(j, Code(MethodCode::UserUnits)) = s.results.userSideResistance(j);
        }
        ResetNodePositions(s);
        FactorEndBearing(s, MethodCode::UserUnits);
        PrintTableIfSelected(s, MethodCode::UserUnits);
        s.run.userUnitsDone = 1;
    }

    void RunFirstPassMethods() {
        AnalysisState& s = state_;
        RunMethod(r_.fhwaSideFriction, MethodCode::Fhwa);
        RunMethod(r_.usaceSideFriction, MethodCode::Usace);
        RunMethod(r_.lambdaSideFriction, MethodCode::Lambda);
        // The USACE sums are still in the shared arrays: the Revised Lambda
        // routine keeps its own.
        const MethodCode passOne[] = {MethodCode::Fhwa, MethodCode::Usace, MethodCode::Lambda};
        for (MethodCode m : passOne) FactorEndBearing(s, m);
        for (MethodCode m : passOne) PrintTableIfSelected(s, m);
    }

    // API RP-2A and each cone method: run, factor the end bearing, print the
    // table before the next method overwrites the shared arrays.
    void RunSharedTableMethod(const PassRoutines::Routine& sideFriction, MethodCode method) {
        AnalysisState& s = state_;
        RunMethod(sideFriction, method);
        FactorEndBearing(s, method);
        PrintTableIfSelected(s, method);
    }

    void RunSecondPassMethods() {
        RunSharedTableMethod(r_.apiSideFriction, MethodCode::Api);
        if (!MethodRuns(state_, MethodCode::Ngi)) return;
        RunSharedTableMethod(r_.ngiSideFriction, MethodCode::Ngi);
        RunSharedTableMethod(r_.icpSideFriction, MethodCode::Icp);
        RunSharedTableMethod(r_.fugroSideFriction, MethodCode::Fugro);
        RunSharedTableMethod(r_.uwaSideFriction, MethodCode::Uwa);
    }

    AnalysisState& state_;
    const PassRoutines& r_;
};

// Sublayer count stop: the message goes to the console, then to the report.
bool CheckSublayerCount(AnalysisState& state) {
    const int n = SublayerCount(state);
    if (n < 1) {
        // Every walk along the pile needs at least one sublayer below the head.
        std::ostringstream what;
        what << "record 7: the deepest soil profile " << state.soil.deepestProfileDepth
             << " is shallower than one length increment " << state.pile.lengthIncrement << ": no sublayer";
        throw InputError(TrimmedName(state.files.inputFileName), what.str());
    }
    if (n <= kMaxSublayers) return true;
    static const Layout kTooManySublayers(
        R"(/, /, 1X, "YOUR NUMBERS OF SEGMENT ", I4, " IS LARGER THAN", /, 1X, )"
        R"("DEFAULT VALUE 500. YOU MIGHT WANT TO CHANGE THE LENGTH OF ", /, 1X, )"
        R"("SEGMENT OR CONSULT DRAVEK, INC. FOR CHANGING THE DEFAULT VALUE")");
    Write(state.out.console, kTooManySublayers, n);
    Write(state.out.report, kTooManySublayers, n);
    return false;
}

// Node count stop: the node tables hold 500 nodes, and a battered pile can
// need more nodes than the soil profile has sublayers.
bool CheckNodeCount(AnalysisState& state) {
    const int n = NodeCountOf(state.pile);
    if (n <= kMaxNodes) return true;
    static const Layout kTooManyNodes(
        R"(/, /, 1X, "YOUR NUMBER OF PILE NODES ", I4, " IS LARGER THAN", /, 1X, )"
        R"("DEFAULT VALUE 500. YOU MIGHT WANT TO CHANGE THE LENGTH OF ", /, 1X, )"
        R"("SEGMENT.")");
    Write(state.out.console, kTooManyNodes, n);
    Write(state.out.report, kTooManyNodes, n);
    return false;
}

void RunAnalysisSteps(AnalysisState& state, int& status, const PassRoutines& routines) {
    ReadExchangeFile(state);
    PrintBanner(state, state.out.console);
    state.out.report.OpenFile(TrimmedName(state.files.outputFileName));
    PrintBanner(state, state.out.report);
    PrintFileAndDateBlocks(state);

    ValueReader input = OpenInputFile(state.files.inputFileName, "input data file");
    state.out.plot.OpenFile(TrimmedName(state.files.plotFileName));
    ValueReader cone = OpenInputFile(state.files.tableFileName, "cone-resistance file");
    ReadInputData(state, input);
    CheckCurveInput(state);
    SetUnitLabels(state.units);
    ReadConeTable(state, cone);

    if (!CheckSoilDepth(state)) {
        status = 1;
        return;
    }
    Write(state.out.console, R"(/, /, 9X, "COMPUTATION IS PROCEEDING........")");
    PrepareAnalysisInput(state);
    EchoInput(state);
    SnapSoilRowDepths(state);
    if (!CheckSublayerCount(state) || !CheckNodeCount(state)) {
        status = 1;
        return;
    }
    FormVerticalIncrement(state);
    state.run.pass = 1;
    state.run.userUnitsDone = 0;
    RunPassesAndSettlement(state, routines);
}

}  // namespace

PassRoutines EngineRoutines() {
    return {.buildSegmentProfile = BuildSegmentProfile,
            .capacityByPenetration = CapacityByPenetration,
            .userUnitTransfers = UserUnitTransfers,
            .fhwaSideFriction = FhwaSideFriction,
            .usaceSideFriction = UsaceSideFriction,
            .lambdaSideFriction = LambdaSideFriction,
            .apiSideFriction = ApiSideFriction,
            .ngiSideFriction = NgiSideFriction,
            .icpSideFriction = IcpSideFriction,
            .fugroSideFriction = FugroSideFriction,
            .uwaSideFriction = UwaSideFriction,
            .runLoadSettlement = RunLoadSettlement,
            .printVerificationTzCurves = PrintVerificationTzCurves};
}

void RunPassesAndSettlement(AnalysisState& state, const PassRoutines& routines) {
    PassSequence passes(state, routines);
    passes.RunPass();
    state.run.pass = 2;
    passes.RunPass();

    SelectTransferProfile(state);
    routines.runLoadSettlement(state);
    if (state.verification.count > 0) routines.printVerificationTzCurves(state);
}

bool CheckSoilDepth(AnalysisState& state) {
    const PileGeometry& pile = state.pile;
    const double b = kPi * pile.batter / kHalfCircle;
    const double embedded = pile.length - pile.stickUp;
    const double outside = OutsideDiameterInLengthUnits(state);
    const double required = embedded * std::cos(b) + 2.0 * outside;
    // Without soil rows there is soil information at no depth.
    const double lastRowDepth = state.soil.rowCount >= 1 ? state.soil.depth(state.soil.rowCount) : 0.0;
    bool proceed = true;
    if (required > lastRowDepth) {
        Write(state.out.console,
              R"(/, /, /, 10X, "COMPUTATION DOES NOT PROCEED BECAUSE NO SOIL", " INFORMATION", /, 10X, )"
              R"("WAS PROVIDED AT THE DEPTH ", F10.2, 1X, A3, /, 10X, )"
              R"("PLEASE NOTE THAT SOIL SHOULD EXTEND AT LEAST THE ", /, 10X, )"
              R"(" PILE LENGTH PLUS TWO PILE DIAMETERS")",
              required, state.units.lengthLabel);
        proceed = false;
    }
    if (required > state.soil.deepestProfileDepth) {
        Write(state.out.report,
              R"(/, /, 10X, "COMPUTATION DOES NOT PROCEED BECAUSE THE ", "DEEPEST SOIL PROFILE ", F7.2, 1X, A3, )"
              R"(/, 10X, "IS LESS THAN PILE ", "EMBEDDED LENGTH PLUS TWO TIMES THE PILE DIAMETER ", F10.2, 1X, A3)",
              state.soil.deepestProfileDepth, state.units.lengthLabel, required, state.units.lengthLabel);
        proceed = false;
    }
    return proceed;
}

void FormNodeGrid(AnalysisState& state) {
    state.nodes.nodeCount = NodeCountOf(state.pile);
    // Counted from the rows themselves, so that the count the plot header
    // announces is the number of rows every table prints.
    state.nodes.printedRowCount =
        static_cast<int>(PrintedNodes(state.nodes.nodeCount, state.options.printInterval).size());
}

void ResetNodePositions(AnalysisState& state) {
    for (int j = 1; j <= state.nodes.nodeCount; ++j) {
        state.nodes.nodeDepth(j) = (j - 1) * state.pile.lengthIncrement;
    }
}

void SelectTransferProfile(AnalysisState& state) {
    const int c = state.options.loadTransferMethod;
    const bool known = c >= 1 && c <= kMethodCount;
    for (int j = 1; j <= state.nodes.nodeCount; ++j) {
        state.side.cumulativeSide(j) = known ? state.results.methodSideResistance(j, c) : 0.0;
        state.capacity.tipCapacity(j) = known ? state.results.methodEndBearing(j, c) : 0.0;
        state.side.limitedUnitSide(j) = known ? state.results.unitSideProfile(j, c) : 0.0;
    }
}

void RunPileAnalysis(AnalysisState& state, int& status) { RunPileAnalysis(state, status, EngineRoutines()); }

void RunPileAnalysis(AnalysisState& state, int& status, const PassRoutines& routines) {
    std::string message;
    try {
        RunAnalysisSteps(state, status, routines);
        // A report that cannot be finished is an output error as well.
        CloseRunFiles(state);
        return;
    } catch (const InputError& e) {
        message = "input error: " + e.file() + ": " + e.what();
    } catch (const OutputError& e) {
        message = "output error: " + (e.file().empty() ? std::string() : e.file() + ": ") + e.what();
    } catch (const ComputationError& e) {
        message = std::string("computation error: ") + e.what();
    }
    status = 1;
    // What was written before the stop stays; a second failure while closing
    // adds nothing to the first.
    for (TextOut* out : {&state.out.report, &state.out.plot}) {
        try {
            out->Close();
        } catch (const OutputError&) {
        }
    }
    std::fprintf(stderr, "quarn: %s\n", message.c_str());
}

}  // namespace quarn
