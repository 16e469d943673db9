// Working storage of the FHWA side friction, kept for its capacity table.
#pragma once

#include "state/table.h"

namespace quarn {

struct FhwaLocals {
    Table<double, 500> unitFriction;              // unit side friction by node
    PairTable<500> fhwaPair;                      // unit side friction, top and bottom of each sublayer
    Table<double, 500> cumulativeSideResistance;  // by node
    Table<double, 500> nodeLimitFriction;
    Table<double, 500> segmentLimitForce;
    Table<double, 500> segmentForce;
};

}  // namespace quarn
