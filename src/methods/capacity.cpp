// Capacity by penetration: annulus bearing, plug friction, tip capacity, self weight and the plug decision.
#include "methods/capacity.h"

namespace quarn {

void CapacityByPenetration(AnalysisState& state) {
    (void)state;
}

}  // namespace quarn
