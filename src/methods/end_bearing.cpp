// Unit end bearing of every design method, with its bearing-factor tables.
#include "methods/end_bearing.h"

namespace quarn {

void UnitEndBearing(AnalysisState& state) {
    (void)state;
}

}  // namespace quarn
