// The accumulation along the pile shared by six design methods.
#include "methods/accumulation.h"

namespace quarn {

void AccumulateSideResistance(AnalysisState& state, const AccumulationOptions& options) {
    (void)state;
    (void)options;
}

}  // namespace quarn
