// Cone resistance: the look-up in the cone-resistance table and the cone
// resistance of a sublayer, from its own value, the table or its blow count.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

// The cone resistance at a depth (ft / m) in the units of the table (psf /
// kPa): 0 without a table, the end rows' values outside it, linear between rows.
double ConeResistanceAt(const AnalysisState& state, double depth);

// The cone resistance q of sublayer i, in ksf (English) or kPa (SI): the
// sublayer's own value when at least 1e-5, else the table at the sublayer's
// top, else (no table) 2.8 x pa x blow count with the reference pressure pa
// (ksf / kPa) of the rule that asks.  A negative table count leaves the
// sublayer's own value.
double SandConeResistance(const AnalysisState& state, int i, double referencePressure);

// The same rule for a point at `depth` with the given own cone resistance
// (psf / kPa) and blow count, which need not be a sublayer's: the annulus
// bearing at the bottom of the last sublayer asks it for a point without cone
// data of its own.
double ConeResistanceOf(const AnalysisState& state, double ownValue, double blowCount, double depth,
                        double referencePressure);

}  // namespace quarn
