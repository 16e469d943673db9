// NGI-05 side friction.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

void NgiSideFriction(AnalysisState& state);

}  // namespace quarn
