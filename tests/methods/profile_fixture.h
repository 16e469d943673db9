// Small hand-made soil profiles for the tests of the design methods and the
// capacity integration: equal sublayers from the ground surface down, a
// vertical pile on the same increment, and no limits or factors anywhere.
#pragma once

#include <memory>

#include "state/analysis_state.h"

namespace quarn::testing {

// m sublayers of thickness h (ft or m), sand, unit load and resistance
// factors, no maximum unit friction or end bearing; a vertical pile with the
// increment h along the pile and the given embedded length; compression.
inline std::unique_ptr<AnalysisState> MakeProfile(UnitSystem units, int m, double h, double embeddedLength) {
    auto state = std::make_unique<AnalysisState>();
    state->units.unitSystem = static_cast<int>(units);
    state->pile.length = embeddedLength;
    state->pile.lengthIncrement = h;
    state->pile.verticalIncrement = h;
    SegmentProfile& p = state->profile;
    p.segmentCount = m;
    for (int j = 1; j <= m; ++j) {
        p.top(j) = (j - 1) * h;
        p.bottom(j) = j * h;
        p.sublayerThickness(j) = h;
        p.soilType(j) = kSand;
        p.frictionFactor(j) = 1.0;
        p.bearingFactorLrfd(j) = 1.0;
        p.maxUnitFriction(j) = kNoLimit;
        p.maxUnitBearing(j) = kNoLimit;
    }
    return state;
}

// A stress that grows linearly from the ground surface: slope x depth at
// the top and bottom of every sublayer, both in verticalStress and usaceStress.
inline void SetLinearStress(AnalysisState& state, double slope) {
    SegmentProfile& p = state.profile;
    for (int j = 1; j <= p.segmentCount; ++j) {
        p.verticalStress(j) = {slope * p.top(j), slope * p.bottom(j)};
        p.usaceStress(j) = p.verticalStress(j);
    }
}

}  // namespace quarn::testing
