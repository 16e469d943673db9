// Load-transfer units given by the user.
#include "methods/user_units.h"

namespace quarn {

void UserUnitTransfers(AnalysisState& state) {
    (void)state;
}

}  // namespace quarn
