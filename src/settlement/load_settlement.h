// The load-settlement stage: t-z and Q-w curves, the march and the load-settlement curve.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

// Curve data the solver cannot work with is an input error naming the input
// data file: an area option of 2 or more without area rows, or more user tip
// movements than the load-settlement results hold.  The driver checks it
// with the rest of the input, the stage again before it writes a line.
void CheckCurveInput(const AnalysisState& state);

// The whole stage: the notes that close the capacity tables, the section's
// banner, the solver and the LOAD VERSUS SETTLEMENT CURVE.  Throws InputError
// for curve data it cannot use.
void RunLoadSettlement(AnalysisState& state);

// The solver: curve stations and their table, analysis stations, stiffness,
// Q-w curve and table, tip movements and the march.  In an SI run it leaves
// the pile's diameters in metres for the rest of the run.
void SolveLoadSettlement(AnalysisState& state);

}  // namespace quarn
