// API RP-2A side friction.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

void ApiSideFriction(AnalysisState& state);

}  // namespace quarn
