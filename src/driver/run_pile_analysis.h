// One whole analysis: the exchange file, the report header, the input, the
// checks that stop a run, the two computation passes, the hand-over to the
// load-settlement stage and the closing of the files.
#pragma once

#include <functional>

#include "state/analysis_state.h"

namespace quarn {

// Runs the analysis that names.dat describes; sets status to 1 when a check or
// an input error stops the run and leaves it unchanged otherwise.
void RunPileAnalysis(AnalysisState& state, int& status);

// The soil-extent checks; false when the run must stop.
bool CheckSoilDepth(AnalysisState& state);

// Node positions as lengths along the pile, (j - 1) x increment.
void ResetNodePositions(AnalysisState& state);

// The node grid of the embedded length and the number of printed table rows.
void FormNodeGrid(AnalysisState& state);

// Copies the chosen method's side resistance, end bearing and unit side
// friction into the arrays the load-settlement stage reads.  A method that did
// not run in this call, or a code outside 1 to 9, hands over zeros.
void SelectTransferProfile(AnalysisState& state);

// The routines the passes call, gathered so that a test can follow the run
// order with routines of its own.
struct PassRoutines {
    using Routine = std::function<void(AnalysisState&)>;
    Routine buildSegmentProfile;
    Routine capacityByPenetration;
    Routine userUnitTransfers;
    Routine fhwaSideFriction;
    Routine usaceSideFriction;
    Routine lambdaSideFriction;
    Routine apiSideFriction;
    Routine ngiSideFriction;
    Routine icpSideFriction;
    Routine fugroSideFriction;
    Routine uwaSideFriction;
    Routine runLoadSettlement;
    Routine printVerificationTzCurves;
};

// The engine's own routines.
PassRoutines EngineRoutines();

// RunPileAnalysis with the passes' routines given, so that a test can follow
// a fault of one routine through a whole run.
void RunPileAnalysis(AnalysisState& state, int& status, const PassRoutines& routines);

// Pass 1 and pass 2 with their tables, the hand-over, the load-settlement
// stage and the verification curves.  Expects the pass counter at 1 and the
// user's units not yet run.
void RunPassesAndSettlement(AnalysisState& state, const PassRoutines& routines);

}  // namespace quarn
