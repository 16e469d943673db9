// ICP-05 side friction.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

// Unit side friction of ICP-05 at the top and bottom of every sublayer into
// the working pair and the wall-friction pair of its slot, then the side
// resistance along the pile into its column.  Writes one report line for
// every clay sublayer without a plasticity index.
void IcpSideFriction(AnalysisState& state);

}  // namespace quarn
