// The load-settlement stage: t-z and Q-w curves, the march and the load-settlement curve.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

void RunLoadSettlement(AnalysisState& state);

}  // namespace quarn
