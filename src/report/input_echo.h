// The INPUT INFORMATION section of the report.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

// Writes the section into the report from the input as the preparation left
// it (embedded length, batter angle in radians, computed area); changes nothing
// but the report.
void EchoInput(AnalysisState& state);

}  // namespace quarn
