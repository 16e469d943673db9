// Working storage of the unit end bearing and the capacity integration.
#pragma once

#include "state/table.h"

namespace quarn {

struct CapacityLocals {
    int unused = 0;
};

}  // namespace quarn
