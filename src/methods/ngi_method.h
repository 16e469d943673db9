// NGI-05 side friction.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

// Unit side friction of NGI-05 at the top and bottom of every sublayer into
// the working pair and the wall-friction pair of its slot, then the side
// resistance along the pile into its column.  Raises the bottom stress of
// clay sublayers to 1e-10 and, in English, the top stress of sand sublayers
// to 1e-8; the cone methods after it read the raised stresses.
void NgiSideFriction(AnalysisState& state);

}  // namespace quarn
