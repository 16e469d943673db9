// Working storage of the run driver and the soil profile preparation.
#pragma once

#include "state/table.h"

namespace quarn {

struct DriverLocals {
    Table<double, 501> segmentGrid;  // sublayer boundary depths z(1) = 0, z(j + 1) = z(j) + dzv
    // Critical depth of the sand's limited stress, from the friction angle of
    // the last sand sublayer below the first seen, or the found or given depth
    // under the other options; 0 (limiting nothing) until set.  It carries over
    // from one profile build to the next.
    double runningCriticalDepth = 0.0;
};

}  // namespace quarn
