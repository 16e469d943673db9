// Load-transfer units given by the user.
#include "methods/user_units.h"

#include "profile/sublayer_walk.h"

namespace quarn {

namespace {

constexpr double kPi = 3.14159f;
constexpr double kQuarterPi = 0.7853975f;
// A given tip area below this is taken as not given.
constexpr double kTipAreaGiven = 1e-4f;

// The bearing area at the tip: the annulus when the pile is taken as
// unplugged, else the full section, unless the input gives the area itself.
double TipAreaOf(const AnalysisState& state) {
    const PileGeometry& pile = state.pile;
    if (pile.tipArea > kTipAreaGiven) return pile.tipArea;
    if (state.options.plugOption == 2) {
        const double od = pile.outsideDiameter;
        const double id = pile.tipInsideDiameter;
        return kQuarterPi * (od * od - id * id) / (state.units.english() ? 144.0 : 1000000.0);
    }
    const double d = OutsideDiameterInLengthUnits(state);
    return kQuarterPi * (d * d);
}

}  // namespace

void UserUnitTransfers(AnalysisState& state) {
    const SegmentProfile& p = state.profile;
    MethodResults& r = state.results;
    const double area = TipAreaOf(state);
    const double perimeter = kPi * OutsideDiameterInLengthUnits(state);
    const double dz = state.pile.lengthIncrement;

    r.userEndBearing(1) = p.userUnitBearing(1) * area;
    r.userSideResistance(1) = 0.0;
    state.nodes.nodeDepth(1) = 0.0;
    const int n = NodeCountOf(state.pile);
    for (int j = 2; j <= n; ++j) {
        const double z = (j - 1) * state.pile.verticalIncrement;
        // The segment above the node takes the unit friction of the sublayer
        // that holds the node over its whole length along the pile, with the
        // factor of the sublayer in which the segment lies.
        const int k = LocateDepth(p.sublayerThickness, p.segmentCount, z).sublayer;
        r.userEndBearing(j) = p.userUnitBearing(k) * area;
        const double factor = p.frictionFactor(SublayerBelowNode(p, j - 1));
        r.userSideResistance(j) = r.userSideResistance(j - 1) + p.userUnitFriction(k) * dz * perimeter * factor;
        state.nodes.nodeDepth(j) = z;
    }
}

}  // namespace quarn
