// ICP-05 side friction.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

void IcpSideFriction(AnalysisState& state);

}  // namespace quarn
