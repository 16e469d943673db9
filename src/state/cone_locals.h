// Working storage of the cone-based methods.
#pragma once

#include "state/table.h"

namespace quarn {

struct ConeLocals {
    int unused = 0;
};

}  // namespace quarn
