// Tip capacity by penetration: the end-bearing force averaged over the zone
// from 1.5 diameters above to 1.5 diameters below the tip and capped by the
// same average of the user's limit, the plugged or unplugged decision of an
// open-ended pile with the growth of its soil plug, and the pile's self
// weight, which replaces the tip capacity under tension.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

// The area of a ring of outside and inside diameters od and id (in / mm) in
// ft^2 / m^2: pi/4 (od^2 - id^2), the full circle for id = 0.
double RingArea(const UnitSettings& units, double od, double id);

// The last step of the capacity integration of the current result slot.
// Also writes the sublayer thicknesses of the profile and lowers a water
// table shallower than 1 ft (1 m) to 0.1.
void TipCapacityAndPlug(AnalysisState& state);

}  // namespace quarn
