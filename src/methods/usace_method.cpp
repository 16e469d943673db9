// USACE side friction.
#include "methods/usace_method.h"

namespace quarn {

void UsaceSideFriction(AnalysisState& state) {
    (void)state;
}

}  // namespace quarn
