// Working storage of the API RP-2A side friction and the shared accumulation.
#pragma once

#include "state/table.h"

namespace quarn {

struct ApiLocals {
    Table<double, 500> nodeLimitFriction;
    Table<double, 500> segmentLimitForce;
};

}  // namespace quarn
