// Revised Lambda side friction.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

void LambdaSideFriction(AnalysisState& state);

}  // namespace quarn
