// Load-transfer units given by the user.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

void UserUnitTransfers(AnalysisState& state);

}  // namespace quarn
