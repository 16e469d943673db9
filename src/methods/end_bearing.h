// Unit end bearing at the top and bottom of every sublayer for the current
// result slot: nine times the undrained strength in clay and silt (replaced
// by cone rules for ICP-05, Fugro-04 and UWA-05), each method's own sand rule,
// and the caps by the user's maximum unit end bearing.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

// Writes CapacityWork.endBearingPair for every sublayer, and the default
// bearing factor Nq into every sand sublayer that gives 0.
void UnitEndBearing(AnalysisState& state);

// The reference pressure of the end-bearing rules and the capacity
// integration, in the stress unit of the run (ksf / kPa).
double EndBearingReferencePressure(const UnitSettings& units);

}  // namespace quarn
