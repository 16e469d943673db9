// Which design methods run in a call and which of their capacity tables are
// printed: the passes, the capacity tables and the plot file's header all
// follow this one rule.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

// True when some sublayer has a user's unit side friction or unit end bearing
// other than 0: only then do the user's load-transfer units run.
bool UserUnitsGiven(const AnalysisState& state);

// Whether a method runs in this call: the user's load-transfer units only when
// one of their values is not zero, the cone methods only under the cone switch 1.
bool MethodRuns(const AnalysisState& state, MethodCode method);

// A method's capacity table is printed when the method runs and its selection
// flag is 1; the plot file's header counts the tables by the same rule.
bool TableIsPrinted(const AnalysisState& state, MethodCode method);

}  // namespace quarn
