// The GENERAL method: side resistance and end-bearing capacity at every pile
// node straight from the unit side friction and unit end bearing that the user
// gives with the soil rows, with no soil mechanics applied.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

void UserUnitTransfers(AnalysisState& state);

}  // namespace quarn
