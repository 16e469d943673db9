// The capacity tables of the report and their rows in the plot data file.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

void PrintCapacityTable(AnalysisState& state, MethodCode method);

}  // namespace quarn
