// The load-settlement march: for each tip movement, from the tip to the head,
// the load and the movement of every pile segment at which the soil's load
// transfer and the segment's elastic shortening agree.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

// The most iterations one segment may take to settle its midpoint movement.
inline constexpr int kMaxSegmentIterations = 1000;

// Needs the analysis stations, the stiffness table, the Q-w curve and the tip
// movements; writes the load distributions to the plot data file and the head
// load and movement of every tip movement.
void MarchLoadSettlement(AnalysisState& state);

// The load transfer at a vertical depth below the head and a movement: linear
// in depth between the analysis stations around it, the deepest searched
// station's below it, none above the ground surface.
double LoadTransferAt(const AnalysisState& state, double depth, double movement);

}  // namespace quarn
