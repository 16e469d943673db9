// NGI-05 side friction.
#include "methods/ngi_method.h"

namespace quarn {

void NgiSideFriction(AnalysisState& state) {
    (void)state;
}

}  // namespace quarn
