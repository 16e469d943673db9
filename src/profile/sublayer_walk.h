// The walks of the side-friction accumulation and the capacity integration
// along the sublayers: the node grid, the sublayer that holds a depth and the
// value of a top/bottom pair table there.  Below the last sublayer every walk
// holds the last sublayer.
#pragma once

#include <algorithm>

#include "state/analysis_state.h"

namespace quarn {

// The whole increments in a length, truncated after the depth tolerance is
// added; a count beyond the integers is held at their end instead of overflowing.
int IncrementCount(double length, double increment);

// The number of nodes (and penetration points) on the embedded length: one at
// the ground surface and one at every whole increment along the pile.
int NodeCountOf(const PileGeometry& pile);

// The vertical depth of penetration point k: (k - 1) vertical increments.
inline double PenetrationDepth(const PileGeometry& pile, int k) { return (k - 1) * pile.verticalIncrement; }

// The sublayer whose values a node takes by its number: the one below it, or
// the last sublayer for a node at or below the bottom of the profile.
inline int SublayerBelowNode(const SegmentProfile& profile, int j) {
    return std::max(1, std::min(j, profile.segmentCount));
}

// Where a depth falls among the sublayers whose thicknesses are H(1) .. H(m).
struct DepthInSublayers {
    int sublayer = 0;      // the first i with depth - (H(1) + ... + H(i)) <= 1e-6, or m below them all
    double above = 0.0;    // H(1) + ... + H(i - 1): the depth of the sublayer's top in the walk
    double beyond = 0.0;   // below the last sublayer: depth - (H(1) + ... + H(m)); 0 otherwise
    bool below = false;    // the depth lies more than 1e-6 below the last sublayer
};

// A depth on a sublayer boundary, or within 1e-6 below it, belongs to the
// sublayer above the boundary.  Requires m >= 1.
DepthInSublayers LocateDepth(const SublayerTable& thickness, int m, double depth);

// The value of a top/bottom pair at x below the top of a sublayer of thickness h.
inline double ValueWithinSublayer(const TopBottom& v, double x, double h) { return v.top + x * (v.bottom - v.top) / h; }

// The value of a pair table at a depth: linear within the sublayer that holds
// it (so a boundary takes the bottom value of the sublayer above), the last
// sublayer's bottom value below the profile.
double PairValueAt(const SublayerPairs& pairs, const SublayerTable& thickness, int m, double depth);

}  // namespace quarn
