// API RP-2A side friction.
#include "methods/api_method.h"

namespace quarn {

void ApiSideFriction(AnalysisState& state) {
    (void)state;
}

}  // namespace quarn
