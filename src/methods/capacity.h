// Capacity by penetration: the unit end bearing, the end-bearing force on the
// pile's annulus, the soil plug's friction on the inside wall and its
// cumulative force, and the internal friction along the enhanced end section
// at every penetration point; the tip capacity and plug decision follow.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

// The capacity integration of the current result slot.
void CapacityByPenetration(AnalysisState& state);

}  // namespace quarn
