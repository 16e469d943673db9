// Soil profile preparation: snapping the soil rows to the increment and cutting the soil into sublayers.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

void SnapSoilRowDepths(AnalysisState& state);

void BuildSegmentProfile(AnalysisState& state);

}  // namespace quarn
