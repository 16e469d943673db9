// FHWA side friction: Nordlund in sand, Tomlinson in clay.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

void FhwaSideFriction(AnalysisState& state);

}  // namespace quarn
