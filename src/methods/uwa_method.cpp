// UWA-05 side friction.
#include "methods/uwa_method.h"

namespace quarn {

void UwaSideFriction(AnalysisState& state) {
    (void)state;
}

}  // namespace quarn
