// The plot data file's header record.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

void WritePlotHeader(AnalysisState& state);

}  // namespace quarn
