// Working storage of the FHWA side friction, kept for its capacity table.
#pragma once

#include "state/table.h"

namespace quarn {

struct FhwaLocals {
    Table<double, 500> unitFriction;              // by node: limited, and reduced in tension
    PairTable<500> fhwaPair;                      // unit side friction, top and bottom of each sublayer
    Table<double, 500> cumulativeSideResistance;  // by node: factored once the routine ends
    Table<double, 500> nodeLimitFriction;         // by node: the limit of the sublayer below it
    Table<double, 500> segmentLimitForce;         // by node: force of the two limits on the segment above it
    Table<double, 500> segmentForce;              // by node: side force of the segment above it
};

}  // namespace quarn
