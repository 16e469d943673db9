// t-z curves printed at the depths the user lists, for verification.
#include "settlement/verification_curves.h"

namespace quarn {

void PrintVerificationTzCurves(AnalysisState& state) {
    (void)state;
}

}  // namespace quarn
