// Capacity by penetration: annulus bearing, soil-plug friction and the pieces
// by penetration point that the tip capacity and plug decision combine.
#include "methods/capacity.h"

#include <algorithm>
#include <cmath>

#include "methods/api_method.h"
#include "methods/cone_resistance.h"
#include "methods/end_bearing.h"
#include "methods/tip_capacity.h"
#include "profile/sublayer_walk.h"

namespace quarn {

namespace {

constexpr double kHalfPi = 1.570795f;
constexpr double kUserTipArea = 1e-4f;      // a tip area above this replaces the annulus
constexpr double kOpenTip = 1e-4f;          // tip inside diameter above this: open
constexpr double kSandTolerance = 1e-6f;
constexpr double kDeltaBelowPhi = 5.0f;
constexpr double kDegreesPerRadian = 57.2958f;
constexpr double kEnhancedTolerance = 1e-6f;

bool IsConeOrUserSlot(int slot) { return slot >= Slot(ResultSlot::Ngi) && slot <= Slot(ResultSlot::UserUnits); }

// Slots whose method routine leaves the plug's unit friction in its
// wall-friction pairs.
bool HasWallFrictionPair(int slot) {
    return slot == Slot(ResultSlot::Fhwa) || slot == Slot(ResultSlot::Usace) ||
           (slot >= Slot(ResultSlot::Ngi) && slot <= Slot(ResultSlot::Uwa));
}

// The bearing force on the annulus of the wall for a unit bearing q: the
// user's tip area when given, else pi/4 (OD^2 - Di^2).
double AnnulusForce(const AnalysisState& state, double q) {
    const PileGeometry& pile = state.pile;
    if (pile.tipArea > kUserTipArea) return q * pile.tipArea;
    return q * RingArea(state.units, pile.outsideDiameter, pile.tipInsideDiameter);
}

// An open tip of a cone method (or the user's units) bears on the cone
// resistance; every other tip on the unit end bearing.  The top of sublayer j
// belongs to j, its bottom to j + 1 (below the last sublayer, a point without
// cone data of its own).
void AnnulusBearing(AnalysisState& state) {
    const SegmentProfile& p = state.profile;
    const int m = p.segmentCount;
    const bool onCone = IsConeOrUserSlot(state.run.resultSlot) && state.pile.tipInsideDiameter > kOpenTip;
    const double pa = EndBearingReferencePressure(state.units);
    for (int j = 1; j <= m; ++j) {
        TopBottom q = state.capacity.endBearingPair(j);
        if (onCone) {
            q.top = SandConeResistance(state, j, pa);
            q.bottom = j < m ? SandConeResistance(state, j + 1, pa) : ConeResistanceOf(state, 0.0, 0.0, p.bottom(m), pa);
        }
        state.capacity.annulusBearing(j) = {AnnulusForce(state, q.top), AnnulusForce(state, q.bottom)};
    }
}

TopBottom SandPlugFriction(const AnalysisState& state, int j) {
    const SegmentProfile& p = state.profile;
    const int slot = state.run.resultSlot;
    if (HasWallFrictionPair(slot)) return state.results.wallFrictionPair(j, slot);
    const double phi = p.frictionAngle(j);
    const double f = p.earthPressure(j) * std::tan((phi - kDeltaBelowPhi) / kDegreesPerRadian);
    const double fmax = p.maxUnitFriction(j);
    TopBottom pair{std::min(p.verticalStress(j).top * f, fmax), std::min(p.verticalStress(j).bottom * f, fmax)};
    if (slot == Slot(ResultSlot::Api)) {
        const double limit = ApiLimitSkinFrictionInRunUnits(state.units, phi - kDeltaBelowPhi);
        pair = {std::min(pair.top, limit), std::min(pair.bottom, limit)};
    }
    return pair;
}

// Clay and silt: the API alpha on the remolded strength (the alpha's stress
// floor is written back for every slot), or the method's own wall friction.
TopBottom ClayPlugFriction(AnalysisState& state, int j) {
    SegmentProfile& p = state.profile;
    const int slot = state.run.resultSlot;
    double f = ApiClayAlpha(p, j) * p.remoldedStrength(j);
    if (HasWallFrictionPair(slot)) f = state.results.wallFrictionPair(j, slot).top;
    return {f, f};
}

// The plug's unit friction per sublayer and its force summed down the inside
// wall; none at all for a pile forced unplugged.
void InternalPlugFriction(AnalysisState& state) {
    SegmentProfile& p = state.profile;
    CapacityLocals& w = state.locals.capacity;
    const double di = DiameterInLengthUnits(state.units, state.pile.tipInsideDiameter);
    double cumulative = 0.0;
    for (int j = 1; j <= p.segmentCount; ++j) {
        const bool sand = p.soilType(j) - 1.0 <= kSandTolerance;
        const TopBottom f = sand ? SandPlugFriction(state, j) : ClayPlugFriction(state, j);
        w.plugFrictionPair(j) = f;
        w.thickness(j) = p.bottom(j) - p.top(j);
        const double atTop = cumulative;
        cumulative += kHalfPi * di * w.thickness(j) * (f.top + f.bottom);
        w.cumulativePlugFriction(j) = {atTop, cumulative};
    }
    if (state.options.plugOption == 2) {
        for (int j = 1; j <= p.segmentCount; ++j) w.cumulativePlugFriction(j) = {};
    }
}

// The internal friction along the enhanced end section and the annulus force
// at every penetration point.
void PiecesByPenetration(AnalysisState& state) {
    const SegmentProfile& p = state.profile;
    CapacityLocals& w = state.locals.capacity;
    CapacityWork& cap = state.capacity;
    const int m = p.segmentCount;
    const auto cumulativeAt = [&](double z) { return PairValueAt(w.cumulativePlugFriction, w.thickness, m, z); };
    const int np = NodeCountOf(state.pile);
    for (int k = 1; k <= np; ++k) {
        const double pk = PenetrationDepth(state.pile, k);
        w.walkDepth(k) = pk;
        const double whole = k == 1 ? w.cumulativePlugFriction(1).top : cumulativeAt(pk);
        const double z = pk - state.pile.enhancedLength;
        w.frictionAboveEnhanced(k) = k > 1 && z > kEnhancedTolerance ? cumulativeAt(z) : 0.0;
        w.enhancedFriction(k) = whole - w.frictionAboveEnhanced(k);
        cap.enhancedFrictionStep(k) = k == 1 ? w.enhancedFriction(1) : w.enhancedFriction(k) - w.enhancedFriction(k - 1);
        cap.frictionAtPenetration(k) =
            k == 1 ? cap.annulusBearing(1).top : PairValueAt(cap.annulusBearing, w.thickness, m, pk);
    }
}

// The plug grows from nothing in the tip capacity and plug decision.
void ClearPlugGrowth(AnalysisState& state) {
    const int np = NodeCountOf(state.pile);
    for (int k = 1; k <= np; ++k) {
        state.capacity.plugFrictionAccumulated(k) = 0.0;
        state.capacity.plugLength(k) = 0.0;
    }
}

}  // namespace

void CapacityByPenetration(AnalysisState& state) {
    UnitEndBearing(state);
    AnnulusBearing(state);
    InternalPlugFriction(state);
    PiecesByPenetration(state);
    ClearPlugGrowth(state);
    TipCapacityAndPlug(state);
}

}  // namespace quarn
