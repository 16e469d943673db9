// Revised Lambda side friction: the total side resistance down to every node
// from the depth-averaged effective stress and soil strength with the
// coefficient lambda, the unit side friction from its increase, and the
// factored sums.  Its results stay in LambdaLocals for the LAMBDA 2 table and
// in the method's column of the side-resistance table for the load transfer.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

void LambdaSideFriction(AnalysisState& state);

// The coefficient lambda from the pile-soil stiffness term pi2 and the ratio of
// mean strength to mean effective stress (0 where pi2 is 0: no strength above).
double LambdaCoefficient(double pi2, double meanCohesion, double meanStress);

}  // namespace quarn
