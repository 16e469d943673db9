// The banner, the file block and the date block of the report.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

void PrintBanner(AnalysisState& state, TextOut& out);

void PrintFileAndDateBlocks(AnalysisState& state);

}  // namespace quarn
