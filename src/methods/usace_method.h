// USACE side friction.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

void UsaceSideFriction(AnalysisState& state);

}  // namespace quarn
