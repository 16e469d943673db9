// ICP-05 side friction.
#include "methods/icp_method.h"

namespace quarn {

void IcpSideFriction(AnalysisState& state) {
    (void)state;
}

}  // namespace quarn
