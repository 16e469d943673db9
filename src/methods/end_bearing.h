// Unit end bearing of every design method, with its bearing-factor tables.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

void UnitEndBearing(AnalysisState& state);

}  // namespace quarn
