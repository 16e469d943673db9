// The walks along the sublayers shared by the accumulation and the capacity integration.
#include "profile/sublayer_walk.h"

#include <climits>

namespace quarn {

// Adding the tolerance before truncating keeps a ratio that comes out just short in floating
// point, such as 19.9999999 for 10 over 0.5, from losing an increment. A NaN ratio fails the first
// test and comes back as INT_MAX.
int IncrementCount(double length, double increment) {
    const double count = length / increment + kDepthTolerance;
    if (!(count < static_cast<double>(INT_MAX))) return INT_MAX;
    if (!(count > static_cast<double>(INT_MIN))) return INT_MIN;
    return static_cast<int>(count);
}

int NodeCountOf(const PileGeometry& pile) {
    const int m = IncrementCount(pile.length, pile.lengthIncrement);
    // INT_MAX is returned unchanged so that adding the ground-surface node cannot overflow.
    return m == INT_MAX ? INT_MAX : m + 1;
}

DepthInSublayers LocateDepth(const SublayerTable& thickness, int m, double depth) {
    DepthInSublayers at;
    double reached = 0.0;
    for (int i = 1; i <= m; ++i) {
        at.sublayer = i;
        at.above = reached;
        reached += thickness(i);
        if (depth - reached <= kDepthTolerance) return at;
    }
    // Past the loop, sublayer is m and above is the top of sublayer m.
    at.beyond = depth - reached;
    at.below = true;
    return at;
}

double PairValueAt(const SublayerPairs& pairs, const SublayerTable& thickness, int m, double depth) {
    const DepthInSublayers at = LocateDepth(thickness, m, depth);
    const TopBottom& v = pairs(at.sublayer);
    if (at.below) return v.bottom;
    return ValueWithinSublayer(v, depth - at.above, thickness(at.sublayer));
}

}  // namespace quarn
