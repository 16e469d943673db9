// FHWA side friction: Nordlund's method in sand and Tomlinson's adhesion
// method in clay and silt, accumulated along the pile into the FHWA method's
// own node arrays (state.locals.fhwa), from which its capacity table is printed.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

// Unit side friction at the top and bottom of every sublayer, the inside-wall
// friction pairs of the FHWA slot, then unit friction, segment forces and the
// cumulative side resistance at every node.  Reads the plug state of the FHWA
// slot that the capacity integration of the pass left.
void FhwaSideFriction(AnalysisState& state);

// Nordlund's displaced volume per unit length of sand sublayer i, in ft^3/ft
// in both unit systems since the charts are drawn in those units.
double NordlundDisplacedVolume(const AnalysisState& state, int i);

}  // namespace quarn
