// Revised Lambda side friction.
#include "methods/lambda_method.h"

namespace quarn {

void LambdaSideFriction(AnalysisState& state) {
    (void)state;
}

}  // namespace quarn
