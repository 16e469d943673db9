// API RP-2A side friction: the alpha rule in clay and silt, the earth-pressure
// rule with a limiting unit skin friction in sand, and the per-node friction
// limits, some estimated from the friction angle.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

// Fills the working pairs and the node limits, then accumulates the side
// resistance into column 4 of the method results.  Floors the bottom stress of
// every clay or silt sublayer at 1e-10 and writes the estimated friction limit
// into every sand sublayer whose maximum unit friction asks for one (9999.0).
void ApiSideFriction(AnalysisState& state);

// The limiting unit skin friction (ksf) by soil-pile friction angle delta
// (degrees); callers in SI multiply it by 47.8.
double ApiLimitSkinFriction(double delta);

// The limiting unit skin friction in the stress unit of the run (ksf / kPa).
double ApiLimitSkinFrictionInRunUnits(const UnitSettings& units, double delta);

// The adhesion factor alpha of clay or silt sublayer i, at most 1, from its
// undrained strength over its bottom effective stress; the bottom stress is
// first floored at 1e-10 and the floor written back into the profile.
double ApiClayAlpha(SegmentProfile& profile, int i);

}  // namespace quarn
