// UWA-05 side friction.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

void UwaSideFriction(AnalysisState& state);

}  // namespace quarn
