// t-z curves printed at the depths the user lists, for verification.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

void PrintVerificationTzCurves(AnalysisState& state);

}  // namespace quarn
