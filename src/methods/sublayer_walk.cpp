// The walks along the sublayers shared by the accumulation and the capacity integration.
#include "methods/sublayer_walk.h"

namespace quarn {

// The tolerance added before truncating keeps a length of whole increments, such as 10 by 0.5,
// from losing its last node to rounding: 21 nodes.
int NodeCountOf(const PileGeometry& pile) {
    return static_cast<int>(pile.length / pile.lengthIncrement + kDepthTolerance) + 1;
}

// A depth on a boundary belongs to the sublayer above; past the m-th sublayer it keeps sublayer m,
// sets below and puts the excess in beyond.
DepthInSublayers LocateDepth(const SublayerTable& thickness, int m, double depth) {
    DepthInSublayers at;
    double reached = 0.0;
    for (int i = 1; i <= m; ++i) {
        at.sublayer = i;
        at.above = reached;
        reached += thickness(i);
        if (depth - reached <= kDepthTolerance) return at;
    }
    at.beyond = depth - reached;
    at.below = true;
    return at;
}

double PairValueAt(const SublayerPairs& pairs, const SublayerTable& thickness, int m, double depth) {
    const DepthInSublayers at = LocateDepth(thickness, m, depth);
    const TopBottom& v = pairs(at.sublayer);
    if (at.below) return v.bottom;
    // Straight-line interpolation: top 2, bottom 4, thickness 10, depth 2.5 into the sublayer
    // gives 2.5.
    return v.top + (depth - at.above) * (v.bottom - v.top) / thickness(at.sublayer);
}

}  // namespace quarn
