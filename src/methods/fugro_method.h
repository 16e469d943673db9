// Fugro-04 side friction.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

void FugroSideFriction(AnalysisState& state);

}  // namespace quarn
