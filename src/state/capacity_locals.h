// Working storage of the capacity integration: the soil plug's friction on
// the inside wall, the pieces by penetration point and the tip averages.
#pragma once

#include "state/table.h"

namespace quarn {

struct CapacityLocals {
    // Per sublayer.
    Table<double, 500> thickness;             // bottom - top, for the walks of the integration
    PairTable<500> plugFrictionPair;          // unit friction of the soil plug on the inside wall
    PairTable<500> cumulativePlugFriction;    // internal friction force from the ground to the top / bottom
    PairTable<500> tipForcePair;              // tip area x unit end bearing
    Table<double, 500> tipForceIntegral;      // mean tip force x thickness
    Table<double, 500> limitForce;            // tip area x maximum unit end bearing
    Table<double, 500> limitIntegral;         // limit force x thickness

    // Per penetration point.
    Table<double, 500> walkDepth;             // the penetration, vertical
    Table<double, 500> frictionAboveEnhanced; // internal friction above the enhanced end section
    Table<double, 500> enhancedFriction;      // internal friction along the enhanced end section
    Table<double, 500> averagedLimit;         // the tip zone's average of the limit force
};

}  // namespace quarn
