// The input made ready for the analysis: the changes to the pile that every
// later step relies on, made once, after the input checks and right before
// the input echo.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

// Pile type 6, or type 3 with a perimeter above 0 as read: a noncircular
// section, which acts as the circle of the same perimeter.
bool IsNoncircular(const AnalysisState& state);

// Pile type 1, or type 3 with a perimeter of 0 as read: a ring with an inside
// diameter.
bool HasInsideDiameter(const AnalysisState& state);

// Sets the modulus label by unit system, computes the cross-section area under
// area option 0, keeps the total length and the batter angle in degrees as
// read for the echo, then makes the pile length the embedded length and the
// batter angle radians for the rest of the run.
void PrepareAnalysisInput(AnalysisState& state);

}  // namespace quarn
