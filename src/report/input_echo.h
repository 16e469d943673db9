// The INPUT INFORMATION section of the report.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

void EchoInput(AnalysisState& state);

}  // namespace quarn
