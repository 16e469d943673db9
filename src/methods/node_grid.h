// Look-ups over the pile nodes that the design methods make for themselves:
// the node count, the sublayer that holds a node and the sublayer below it.
#pragma once

#include <algorithm>

#include "state/analysis_state.h"

namespace quarn {

// Nodes at every increment along the pile from the ground surface down to the
// last whole increment within the embedded length.
inline int NodeCountOf(const PileGeometry& pile) {
    return static_cast<int>(pile.length / pile.lengthIncrement + kDepthTolerance) + 1;
}

// The sublayer that holds a vertical depth, and the depth of its top as the
// running sum of the thicknesses above it.
struct SublayerAtDepth {
    int index = 1;
    double topBySum = 0.0;
};

// The first sublayer whose bottom, by the running sum of the thicknesses, lies
// no more than the tolerance above the depth: a depth on a boundary belongs to
// the sublayer above it.  The search stops at the last sublayer, so a node
// below the profile takes the last sublayer's values.
inline SublayerAtDepth SublayerHoldingDepth(const SegmentProfile& profile, double z) {
    SublayerAtDepth at;
    double bottom = profile.sublayerThickness(1);
    while (at.index < profile.segmentCount && z - bottom > kDepthTolerance) {
        at.topBySum = bottom;
        ++at.index;
        bottom += profile.sublayerThickness(at.index);
    }
    return at;
}

// The sublayer below node j, whose values a node takes by its number; a node
// at or below the last sublayer takes the last one.
inline int SublayerBelowNode(const SegmentProfile& profile, int j) {
    return std::max(1, std::min(j, profile.segmentCount));
}

}  // namespace quarn
