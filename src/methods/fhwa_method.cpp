// FHWA side friction: Nordlund in sand, Tomlinson in clay.
#include "methods/fhwa_method.h"

namespace quarn {

void FhwaSideFriction(AnalysisState& state) {
    (void)state;
}

}  // namespace quarn
