// Working storage of the load-transfer curves, the load-settlement march and the verification curves.
#pragma once

#include "state/table.h"

namespace quarn {

struct SettlementLocals {
    Table<double, 500> nodeLoad;
    Table<double, 500> nodeMovement;
    Table<int, 100> depthValid;  // verification depths that lie in the soil
};

}  // namespace quarn
