// Cone resistance: the look-up in the cone-resistance table and the cone
// resistance of a sand sublayer, from its own value, the table or its blow count.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

// The cone resistance at a depth (ft / m) in the units of the table (psf /
// kPa): 0 without a table, the end rows' values outside it, linear between rows.
double ConeResistanceAt(const AnalysisState& state, double depth);

// The cone resistance q of sand sublayer i, in ksf (English) or kPa (SI): the
// sublayer's own value when at least 1e-5, else the table at the sublayer's
// top, else 2.8 x pa x blow count with the reference pressure pa (ksf / kPa)
// of the rule that asks.  A negative blow count leaves the sublayer's own value.
double SandConeResistance(const AnalysisState& state, int i, double referencePressure);

}  // namespace quarn
