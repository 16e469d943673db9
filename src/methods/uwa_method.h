// UWA-05 side friction.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

// Unit side friction of UWA-05 at the top and bottom of every sublayer into
// the working pair and the wall-friction pair of its slot, then the side
// resistance along the pile into its column.  Writes one report line for
// every clay sublayer without a plasticity index.
void UwaSideFriction(AnalysisState& state);

// The effective area ratio of the pile end, Ar = 1 - IFR x (Di / D)^2, with
// the incremental filling ratio IFR = min(1, (Di / 1.5 m)^0.2): 1 for a
// closed end.
double UwaEffectiveAreaRatio(const AnalysisState& state);

}  // namespace quarn
