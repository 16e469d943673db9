// The load-settlement stage: t-z and Q-w curves, the march and the load-settlement curve.
#include "settlement/load_settlement.h"

namespace quarn {

void RunLoadSettlement(AnalysisState& state) {
    (void)state;
}

}  // namespace quarn
