// Working storage of the run driver and the soil profile preparation.
#pragma once

#include "state/table.h"

namespace quarn {

struct DriverLocals {
    Table<double, 501> segmentGrid;  // sublayer boundary depths z(1) = 0, z(j + 1) = z(j) + dzv
};

}  // namespace quarn
