// USACE side friction: unit side friction at the top and bottom of every
// sublayer (sand by earth pressure, limited stress and interface friction with
// the batter term; clay by adhesion; silt the sum of both), the inside-wall
// friction of the USACE slot, the critical depth from the effective stress, and
// the shared accumulation along the pile.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

// Under critical-depth option 1 it also leaves in
// AnalysisOptions.usaceCriticalDepth the bottom of the first sand or silt
// sublayer whose effective stress passes the threshold (0 when none does), for
// the USACE end bearing of the capacity integration that follows.
void UsaceSideFriction(AnalysisState& state);

// The interface friction angle between pile and sand, degrees, by pile type.
double UsaceInterfaceFrictionAngle(int pileType, double frictionAngle);

// The adhesion factor of a clay by its undrained shear strength (ksf or kPa).
double UsaceAdhesionFactor(double shearStrength, bool english);

}  // namespace quarn
