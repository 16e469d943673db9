// Soil profile preparation: snapping the soil rows to the increment and cutting the soil into sublayers.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

// Moves the soil rows' depths so that consecutive rows either share a depth or
// lie at least one increment apart.  Once per run, after the input echo.
void SnapSoilRowDepths(AnalysisState& state);

// Number of sublayers: the deepest soil profile in whole increments along the
// pile (not vertical ones).
int SublayerCount(const AnalysisState& state);

// Number of pile nodes: one at the ground surface and one at every whole
// increment within the embedded length.
int NodeCount(const AnalysisState& state);

// The vertical thickness of a sublayer: the increment along the battered pile
// projected on the vertical.  Once per run, after the sublayer count is checked.
void FormVerticalIncrement(AnalysisState& state);

// Rebuilds every sublayer from the soil table: properties at mid-depth, the
// defaults for missing values, the effective stresses and the stresses limited
// at the critical depth.  At the start of each pass.
void BuildSegmentProfile(AnalysisState& state);

}  // namespace quarn
