// Capacity by penetration: annulus bearing, plug friction, tip capacity, self weight and the plug decision.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

void CapacityByPenetration(AnalysisState& state);

}  // namespace quarn
