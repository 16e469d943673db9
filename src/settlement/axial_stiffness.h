// The axial stiffness AE of the pile against the position along it from the
// head, in pounds (English, positions in inches) or kN (SI, metres).
#pragma once

#include "state/analysis_state.h"

namespace quarn {

// The stiffness table from the pile's section or from the area table, and the
// skin diameter of the march.  The diameters must be in the solver's unit.
void BuildStiffnessTable(AnalysisState& state);

// AE at a position: linear in the table, the last row's beyond it; a table of
// one row gives that row's everywhere.
double AxialStiffnessAt(const AnalysisState& state, double position);

}  // namespace quarn
