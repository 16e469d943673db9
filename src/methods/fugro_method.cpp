// Fugro-04 side friction.
#include "methods/fugro_method.h"

namespace quarn {

void FugroSideFriction(AnalysisState& state) {
    (void)state;
}

}  // namespace quarn
