// One whole analysis: the exchange file, the report header, the input, the
// checks that stop a run, the two computation passes, the hand-over to the
// load-settlement stage and the closing of the files.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

// Runs the analysis that names.dat describes; sets status to 1 when a check or
// an input error stops the run and leaves it unchanged otherwise.
void RunPileAnalysis(AnalysisState& state, int& status);

// The soil-extent checks; false when the run must stop.
bool CheckSoilDepth(AnalysisState& state);

// True when some sublayer has a user's unit side friction or unit end bearing
// other than 0: only then do the user's load-transfer units run.
bool UserUnitsGiven(const AnalysisState& state);

// Node positions as lengths along the pile, (j - 1) x increment.
void ResetNodePositions(AnalysisState& state);

// The node grid of the embedded length and the number of printed table rows.
void FormNodeGrid(AnalysisState& state);

// Copies the chosen method's side resistance, end bearing and unit side
// friction into the arrays the load-settlement stage reads.
void SelectTransferProfile(AnalysisState& state);

}  // namespace quarn
