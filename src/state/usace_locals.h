// Working storage of the USACE side friction.
#pragma once

#include "state/table.h"

namespace quarn {

struct UsaceLocals {
    Table<double, 500> nodeLimitFriction;
    Table<double, 500> segmentLimitForce;
};

}  // namespace quarn
