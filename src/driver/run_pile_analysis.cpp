// The run driver: the order in which every step of one analysis runs.
#include "driver/run_pile_analysis.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <optional>

#include "driver/capacity_tables.h"
#include "driver/input_echo.h"
#include "driver/input_error.h"
#include "driver/input_files.h"
#include "driver/plot_file.h"
#include "driver/report_header.h"
#include "driver/soil_profile.h"
#include "methods/api_method.h"
#include "methods/capacity.h"
#include "methods/fhwa_method.h"
#include "methods/fugro_method.h"
#include "methods/icp_method.h"
#include "methods/lambda_method.h"
#include "methods/ngi_method.h"
#include "methods/usace_method.h"
#include "methods/user_units.h"
#include "methods/uwa_method.h"
#include "settlement/load_settlement.h"
#include "settlement/verification_curves.h"
#include "textio/layout.h"

namespace quarn {

namespace {

constexpr double kPi = 3.1415927f;
constexpr double kHalfCircle = 180.0f;

// A count of increments, truncated after the tolerance is added; a count
// beyond the integers is held at their end instead of overflowing.
int IncrementCount(double length, double increment) {
    const double count = length / increment + kDepthTolerance;
    if (!(count < static_cast<double>(INT_MAX))) return INT_MAX;
    if (!(count > static_cast<double>(INT_MIN))) return INT_MIN;
    return static_cast<int>(count);
}

int SublayerCountOf(const AnalysisState& state) {
    return IncrementCount(state.soil.deepestProfileDepth, state.pile.lengthIncrement);
}

void CloseRunFiles(AnalysisState& state) {
    state.out.report.Close();
    state.out.plot.Close();
}

// The method's unit side friction at node j, from the array its routine fills.
double UnitSideFrictionOf(const AnalysisState& state, MethodCode method, int j) {
    switch (method) {
        case MethodCode::Fhwa: return state.locals.fhwa.unitFriction(j);
        case MethodCode::Usace: return state.side.unitFriction(j);
        case MethodCode::Lambda: return state.locals.lambda.unitFriction(j);
        case MethodCode::UserUnits: return state.profile.userUnitFriction(j);
        default: return state.side.limitedUnitSide(j);
    }
}

// Keeps what a method leaves for the hand-over, before its end bearing is factored.
void KeepMethodResults(AnalysisState& state, MethodCode method) {
    const int c = Code(method);
    for (int j = 1; j <= state.nodes.nodeCount; ++j) {
        state.results.methodEndBearing(j, c) = method == MethodCode::UserUnits
                                                   ? state.results.userEndBearing(j)
                                                   : state.capacity.tipCapacity(j);
        state.results.unitSideProfile(j, c) = UnitSideFrictionOf(state, method, j);
    }
}

// A method routine, the capacity integration of its slot, keep and reset.
void RunMethod(AnalysisState& state, void (*sideFriction)(AnalysisState&), MethodCode method) {
    sideFriction(state);
    state.run.resultSlot = SlotOfMethod(Code(method));
    CapacityByPenetration(state);
    KeepMethodResults(state, method);
    ResetNodePositions(state);
}

// The factor on unit end bearing at node j: that of the sublayer below it.
double BearingFactorAt(const AnalysisState& state, int j) { return state.profile.bearingFactorLrfd(j); }

void RunUserUnits(AnalysisState& state) {
    UserUnitTransfers(state);
    if (state.options.loading == 1) {
        state.run.resultSlot = Slot(ResultSlot::UserUnits);
        CapacityByPenetration(state);
    }
    KeepMethodResults(state, MethodCode::UserUnits);
    for (int j = 1; j <= state.nodes.nodeCount; ++j) {
        state.results.methodSideResistance(j, Code(MethodCode::UserUnits)) = state.results.userSideResistance(j);
    }
    ResetNodePositions(state);
    for (int j = 1; j <= state.nodes.nodeCount; ++j) {
        state.results.userEndBearing(j) *= BearingFactorAt(state, j);
        state.results.generalCapacity(j) = state.results.userSideResistance(j) + state.results.userEndBearing(j);
    }
    if (state.methodFlags.selected(Code(MethodCode::UserUnits)) == 1) {
        PrintCapacityTable(state, MethodCode::UserUnits);
    }
    state.run.userUnitsDone = 1;
}

void RunFirstPassMethods(AnalysisState& state) {
    RunMethod(state, FhwaSideFriction, MethodCode::Fhwa);
    RunMethod(state, UsaceSideFriction, MethodCode::Usace);
    RunMethod(state, LambdaSideFriction, MethodCode::Lambda);
    for (int j = 1; j <= state.nodes.nodeCount; ++j) {
        const double f = BearingFactorAt(state, j);
        MethodResults& r = state.results;
        r.fhwaTipCapacity(j) *= f;
        r.fhwaCapacity(j) = state.locals.fhwa.cumulativeSideResistance(j) + r.fhwaTipCapacity(j);
        r.usaceTipCapacity(j) *= f;
        // The USACE sums are still in the shared arrays: the Revised Lambda
        // routine keeps its own.
        r.usaceCapacity(j) = state.side.cumulativeSide(j) + r.usaceTipCapacity(j);
        state.capacity.tipCapacity(j) *= f;
        r.lambdaCapacity(j) = state.locals.lambda.cumulativeSideResistance(j) + state.capacity.tipCapacity(j);
    }
    for (MethodCode m : {MethodCode::Fhwa, MethodCode::Usace, MethodCode::Lambda}) {
        if (state.methodFlags.selected(Code(m)) == 1) PrintCapacityTable(state, m);
    }
}

// API RP-2A and each cone method: run, factor the end bearing, print its table.
void RunSharedTableMethod(AnalysisState& state, void (*sideFriction)(AnalysisState&), MethodCode method) {
    RunMethod(state, sideFriction, method);
    for (int j = 1; j <= state.nodes.nodeCount; ++j) {
        state.capacity.tipCapacity(j) *= BearingFactorAt(state, j);
        state.results.sharedCapacity(j) = state.side.cumulativeSide(j) + state.capacity.tipCapacity(j);
    }
    if (state.methodFlags.selected(Code(method)) == 1) PrintCapacityTable(state, method);
}

void RunSecondPassMethods(AnalysisState& state) {
    RunSharedTableMethod(state, ApiSideFriction, MethodCode::Api);
    if (state.options.cptMethods != 1) return;
    RunSharedTableMethod(state, NgiSideFriction, MethodCode::Ngi);
    RunSharedTableMethod(state, IcpSideFriction, MethodCode::Icp);
    RunSharedTableMethod(state, FugroSideFriction, MethodCode::Fugro);
    RunSharedTableMethod(state, UwaSideFriction, MethodCode::Uwa);
}

void RunPass(AnalysisState& state) {
    BuildSegmentProfile(state);
    for (ResultSlot s : {ResultSlot::Fhwa, ResultSlot::Usace, ResultSlot::Lambda}) {
        state.run.resultSlot = Slot(s);
        CapacityByPenetration(state);
    }
    FormNodeGrid(state);
    if (state.run.pass == 1) WritePlotHeader(state);
    ResetNodePositions(state);
    if (state.run.pass == 1) {
        if (state.run.userUnitsDone == 0 && UserUnitsGiven(state)) RunUserUnits(state);
        state.run.userUnitsDone = 1;
        RunFirstPassMethods(state);
    } else {
        RunSecondPassMethods(state);
    }
}

// Sublayer count stop: the message goes to the console, then to the report.
bool CheckSublayerCount(AnalysisState& state) {
    const int n = SublayerCountOf(state);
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
    const int m = IncrementCount(state.pile.length, state.pile.lengthIncrement);
    const int n = m == INT_MAX ? INT_MAX : m + 1;
    if (n <= kMaxNodes) return true;
    static const Layout kTooManyNodes(
        R"(/, /, 1X, "YOUR NUMBER OF PILE NODES ", I4, " IS LARGER THAN", /, 1X, )"
        R"("DEFAULT VALUE 500. YOU MIGHT WANT TO CHANGE THE LENGTH OF ", /, 1X, )"
        R"("SEGMENT.")");
    Write(state.out.console, kTooManyNodes, n);
    Write(state.out.report, kTooManyNodes, n);
    return false;
}

void RunAnalysisSteps(AnalysisState& state, int& status) {
    ReadExchangeFile(state);
    PrintBanner(state, state.out.console);
    state.out.report.OpenFile(TrimmedName(state.files.outputFileName));
    PrintBanner(state, state.out.report);
    PrintFileAndDateBlocks(state);

    ValueReader input = OpenInputFile(state.files.inputFileName, "input data file");
    state.out.plot.OpenFile(TrimmedName(state.files.plotFileName));
    ValueReader cone = OpenInputFile(state.files.tableFileName, "cone-resistance file");
    ReadInputData(state, input);
    SetUnitLabels(state.units);
    ReadConeTable(state, cone);

    if (!CheckSoilDepth(state)) {
        status = 1;
        return;
    }
    Write(state.out.console, R"(/, /, 9X, "COMPUTATION IS PROCEEDING........")");
    EchoInput(state);
    SnapSoilRowDepths(state);
    if (!CheckSublayerCount(state) || !CheckNodeCount(state)) {
        status = 1;
        return;
    }
    state.pile.verticalIncrement = state.pile.lengthIncrement * std::cos(state.pile.batter);
    state.run.pass = 1;
    state.run.userUnitsDone = 0;
    RunPass(state);
    state.run.pass = 2;
    RunPass(state);

    SelectTransferProfile(state);
    RunLoadSettlement(state);
    if (state.verification.count > 0) PrintVerificationTzCurves(state);
}

}  // namespace

bool UserUnitsGiven(const AnalysisState& state) {
    for (int j = 1; j <= state.profile.segmentCount; ++j) {
        if (state.profile.userUnitFriction(j) != 0.0 || state.profile.userUnitBearing(j) != 0.0) return true;
    }
    return false;
}

bool CheckSoilDepth(AnalysisState& state) {
    const PileGeometry& pile = state.pile;
    const double b = kPi * pile.batter / kHalfCircle;
    const double embedded = pile.length - pile.stickUp;
    double outside = 0.0;
    if (state.units.unitSystem == static_cast<int>(UnitSystem::English)) {
        outside = pile.outsideDiameter / 12.0;
    } else if (state.units.unitSystem == static_cast<int>(UnitSystem::SI)) {
        outside = pile.outsideDiameter / 1000.0;
    }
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
    const int m = static_cast<int>(state.pile.length / state.pile.lengthIncrement + kDepthTolerance);
    state.nodes.nodeCount = m + 1;
    const int k = state.options.printInterval < 1 ? 1 : state.options.printInterval;
    const int q = (m + k) / k;
    state.nodes.printedRowCount = q + ((q - 1) * k + 1 < state.nodes.nodeCount ? 1 : 0);
}

void ResetNodePositions(AnalysisState& state) {
    for (int j = 1; j <= state.nodes.nodeCount; ++j) {
        state.nodes.nodeDepth(j) = (j - 1) * state.pile.lengthIncrement;
    }
}

void SelectTransferProfile(AnalysisState& state) {
    const int c = state.options.loadTransferMethod;
    for (int j = 1; j <= state.nodes.nodeCount; ++j) {
        state.side.cumulativeSide(j) = state.results.methodSideResistance(j, c);
        state.capacity.tipCapacity(j) = state.results.methodEndBearing(j, c);
        state.side.limitedUnitSide(j) = state.results.unitSideProfile(j, c);
    }
}

void RunPileAnalysis(AnalysisState& state, int& status) {
    try {
        RunAnalysisSteps(state, status);
    } catch (const InputError& e) {
        status = 1;
        CloseRunFiles(state);
        std::fprintf(stderr, "quarn: input error: %s: %s\n", e.file().c_str(), e.what());
        return;
    }
    CloseRunFiles(state);
}

}  // namespace quarn
