// FHWA side friction: Nordlund's method in sand (K-delta from the pile taper
// and the displaced volume, delta from the displaced volume and the pile type,
// the correction factor CF) and Tomlinson's adhesion method in clay and silt,
// then its own accumulation along the pile.
#include "methods/fhwa_method.h"

#include <algorithm>
#include <cmath>

#include "methods/fhwa_charts.h"
#include "profile/sublayer_walk.h"

namespace quarn {
namespace {

constexpr int kFhwaSlot = Slot(ResultSlot::Fhwa);
// Degrees to radians for the taper's tangent.
constexpr double kTaperRadiansPerDegree = 0.01745f;

bool English(const AnalysisState& state) { return state.units.english(); }

double TaperTangent(const PileGeometry& pile) { return std::tan(kTaperRadiansPerDegree * pile.taperAngle); }

// ---- Nordlund in sand ----

constexpr double kQuarterPi = 0.7853975f;
constexpr double kQuarterPiRounded = 0.7854f;
constexpr double kDegreesPerRadian = 57.2958f;
// The charts are drawn for displaced volumes in ft^3/ft.
constexpr double kSquareMetresPerSquareFoot = 0.0929f;
// A tip area at or below this is not given.
constexpr double kTipAreaGiven = 1e-6f;
// A closed tip: an enhanced end section with no opening in it.
constexpr double kClosedEndLength = 0.001f;
constexpr double kOpenTipDiameter = 1e-5f;
// SI runs take the 40-degree chart alone from this angle up.
constexpr double kSiTopBand = 39.99999f;
constexpr int kPlugged = 1;
constexpr int kUnplugged = 2;
constexpr int kHPile = 6;

// K-delta at the sublayer's friction angle: the chart of the band, or a
// straight line in the angle between the charts of the band's two ends.
double NordlundKDelta(const AnalysisState& state, double phi, double volume) {
    const double taper = state.pile.taperAngle;
    const double top = English(state) ? 40.0 : kSiTopBand;
    auto between = [phi](double lower, double upper, int from) { return lower + (upper - lower) * (phi - from) / 5; };
    if (phi < 25) return KDelta25(taper, volume);
    if (phi < 30) return between(KDelta25(taper, volume), KDelta30(taper, volume), 25);
    if (phi < 35) return between(KDelta30(taper, volume), KDelta35(taper, volume), 30);
    if (phi < top) return between(KDelta35(taper, volume), KDelta40(taper, volume), 35);
    return KDelta40(taper, volume);
}

void NordlundPair(AnalysisState& state, int i) {
    const SegmentProfile& p = state.profile;
    const double phi = p.frictionAngle(i);
    const double volume = NordlundDisplacedVolume(state, i);
    const double deltaOverPhi = DeltaOverPhi(volume, state.pile.pileType);
    const double delta = phi * deltaOverPhi;
    const double cf = KDeltaCorrection(deltaOverPhi, phi);
    const double k = NordlundKDelta(state, phi, volume);
    const double omega = state.pile.taperAngle / kDegreesPerRadian;
    const double shape = std::sin(delta / kDegreesPerRadian + omega) / std::cos(omega);
    // The plain effective stress: no critical depth limits it in this method.
    const TopBottom f{k * cf * p.verticalStress(i).top * shape, k * cf * p.verticalStress(i).bottom * shape};
    state.locals.fhwa.fhwaPair(i) = f;
    state.results.wallFrictionPair(i, kFhwaSlot) = f;
}

// ---- Tomlinson in clay and silt ----

// A sublayer above within this of the sand code is sand.
constexpr double kSandAbove = 1e-10f;
// Clay above weaker than this (ksf) is soft clay.
constexpr double kSoftClayStrength = 0.8f;
// A column-18 value above this gives the case.
constexpr double kCaseGiven = 1e-6f;
// The case word: undetermined until a clay sublayer sets a case, and set
// back to undetermined by every sand sublayer.
constexpr int kUndetermined = 10;
constexpr int kStiffClayCase = 3;

// What the walk down the sublayers carries from one clay sublayer to the next.
struct TomlinsonWalk {
    int caseWord = 0;
    double embedment = 0.0;  // thickness of the clay layers the walk has left behind
    int layerRow = 0;        // upper soil row of the layer found last; 0 before the first
};

// The layer, as its upper soil row k of the pair k, k + 1, that holds a
// sublayer bottom: the pair with d(k) < bottom <= d(k + 1), or the last pair
// of rows for a bottom below the soil table.  The bottoms are sums of
// increments, so a bottom within the depth tolerance of a row belongs to the
// layer above the row, as in every walk along the sublayers.
int LayerRowHolding(const SoilTable& soil, double bottom) {
    for (int k = 1; k < soil.rowCount; ++k) {
        if (soil.depth(k) + kDepthTolerance < bottom && bottom <= soil.depth(k + 1) + kDepthTolerance) return k;
    }
    return soil.rowCount - 1;
}

// The case by the strata above, where the walk has none yet: sand above gives
// case 1, soft clay above case 2, stiff clay case 3.  Without a sublayer above
// to judge by, stiff clay without overlying strata.  A case given with the
// soil row (1, 2 or 3) overrides the rule.
int TomlinsonCase(const AnalysisState& state, int i, int caseWord) {
    const SegmentProfile& p = state.profile;
    if (caseWord == kUndetermined) {
        caseWord = kStiffClayCase;
        if (p.segmentCount > 2 && i > 1) {
            const double suAbove = ShearStrengthInKsf(p.shearStrength(i - 1), state.units.unitSystem);
            if (p.soilType(i - 1) - kSand < kSandAbove) {
                caseWord = 1;
            } else if (suAbove < kSoftClayStrength) {
                caseWord = 2;
            }
        }
    }
    const double given = p.tomlinsonCase(i);
    if (given > kCaseGiven && given < 4) {
        const int c = static_cast<int>(given);
        if (c >= 1) caseWord = c;
    }
    return caseWord;
}

double TomlinsonAlpha(int caseWord, double su, double ratio, int unitSystem) {
    switch (caseWord) {
        case 1: return TomlinsonAlphaCase1(su, ratio, unitSystem);
        case 2: return TomlinsonAlphaCase2(su, ratio, unitSystem);
        default: return TomlinsonAlphaCase3(su, ratio, unitSystem);
    }
}

void TomlinsonPair(AnalysisState& state, int i, TomlinsonWalk& walk) {
    const SegmentProfile& p = state.profile;
    const SoilTable& soil = state.soil;
    const PileGeometry& pile = state.pile;
    // Each clay layer's thickness joins the embedment once, as the walk leaves it.
    const int k = LayerRowHolding(soil, p.bottom(i));
    if (walk.layerRow != 0 && k != walk.layerRow) {
        walk.embedment += soil.depth(walk.layerRow + 1) - soil.depth(walk.layerRow);
    }
    walk.layerRow = k;
    const double layerTop = soil.depth(k);
    const double layerBottom = soil.depth(k + 1);
    // The pile's width at the layer's mid-depth.
    const double width =
        OutsideDiameterInLengthUnits(state) - TaperTangent(pile) * (layerTop + layerBottom + 2 * pile.stickUp);
    const double ratio = (walk.embedment + std::min(pile.length, layerBottom) - layerTop) / width;
    walk.caseWord = TomlinsonCase(state, i, walk.caseWord);
    const double alpha = TomlinsonAlpha(walk.caseWord, p.shearStrength(i), ratio, state.units.unitSystem);
    const double f = alpha * p.shearStrength(i);
    const double wall = alpha * p.remoldedStrength(i);
    state.locals.fhwa.fhwaPair(i) = {f, f};
    state.results.wallFrictionPair(i, kFhwaSlot) = {wall, wall};
}

void FrictionBySublayer(AnalysisState& state) {
    TomlinsonWalk walk;
    for (int i = 1; i <= state.profile.segmentCount; ++i) {
        if (walk.caseWord < 1) walk.caseWord = kUndetermined;
        if (state.profile.soilType(i) - kSand <= 0.0) {
            NordlundPair(state, i);
            walk.caseWord = kUndetermined;
        } else {
            TomlinsonPair(state, i, walk);
        }
    }
}

// ---- Accumulation along the pile ----

constexpr double kPi = 3.14159f;
// A segment force above the force of its two limits by more than this (kip /
// kN) is held to it.
constexpr double kForceTolerance = 1e-6f;

// A node's unit friction is linear in the sublayer that holds it; a node on a
// sublayer boundary takes the bottom value of the sublayer above, and one
// below the profile the bottom value of the last sublayer.
void NodeFriction(AnalysisState& state, int n) {
    FhwaLocals& fhwa = state.locals.fhwa;
    const SegmentProfile& p = state.profile;
    for (int j = 1; j <= n; ++j) {
        const double z = (j - 1) * state.pile.verticalIncrement;
        const bool frictionless = z - state.pile.zeroFrictionLength <= -kDepthTolerance;
        fhwa.unitFriction(j) =
            frictionless ? 0.0 : PairValueAt(fhwa.fhwaPair, p.sublayerThickness, p.segmentCount, z);
        state.nodes.nodeDepth(j) = z;
    }
}

void NodeLimits(AnalysisState& state, int n) {
    for (int j = 1; j <= n; ++j) {
        state.locals.fhwa.nodeLimitFriction(j) = state.profile.maxUnitFriction(SublayerBelowNode(state.profile, j));
    }
}

// The perimeter of the segment that ends at node j, at its lower node.
double SegmentPerimeter(const AnalysisState& state, int j) {
    const double od = OutsideDiameterInLengthUnits(state);
    if (state.pile.taperAngle <= 0.0) return kPi * od;
    const double z = (j - 1) * state.pile.verticalIncrement;
    return kPi * (od - 2 * TaperTangent(state.pile) * (z + state.pile.stickUp));
}

void Segments(AnalysisState& state, int n) {
    FhwaLocals& fhwa = state.locals.fhwa;
    Table<double, 500>& f = fhwa.unitFriction;
    const Table<double, 500>& limit = fhwa.nodeLimitFriction;
    const bool tension = state.options.loading == 1;
    const int option = state.options.sideResistanceOption;
    const double dz = state.pile.lengthIncrement;
    fhwa.segmentForce(1) = 0.0;
    fhwa.cumulativeSideResistance(1) = 0.0;
    fhwa.segmentLimitForce(1) = 0.0;
    if (tension) f(1) *= state.options.tensionFactor;
    f(1) = std::min(limit(1), f(1));
    double factored = 0.0;
    for (int j = 2; j <= n; ++j) {
        if (tension) f(j) *= state.options.tensionFactor;
        const double perimeter = SegmentPerimeter(state, j);
        // The upper node's value is already limited, the lower one's not yet.
        double q = (f(j - 1) + f(j)) * dz / 2 * perimeter;
        const double qLimit = (limit(j - 1) + limit(j)) * dz / 2 * perimeter;
        f(j) = std::min(limit(j), f(j));
        fhwa.segmentLimitForce(j) = qLimit;
        if (q - qLimit > kForceTolerance) q = qLimit;
        fhwa.segmentForce(j) = q;
        fhwa.cumulativeSideResistance(j) = fhwa.cumulativeSideResistance(j - 1) + q;
        factored += q * state.profile.frictionFactor(SublayerBelowNode(state.profile, j));
        state.side.factoredCumulative(j) = factored;
        if (option == 0 || option == 1) {
            state.results.methodSideResistance(j, Code(MethodCode::Fhwa)) =
                option == 0 ? fhwa.cumulativeSideResistance(j) : factored;
        }
    }
    // The FHWA table prints the factored side resistance.
    for (int j = 2; j <= n; ++j) fhwa.cumulativeSideResistance(j) = state.side.factoredCumulative(j);
}

}  // namespace

double NordlundDisplacedVolume(const AnalysisState& state, int i) {
    const PileGeometry& pile = state.pile;
    const bool english = English(state);
    const double od = pile.outsideDiameter;
    const double id = pile.insideDiameter;
    const double annulus = english ? kQuarterPi * (od * od - id * id) / 144
                                   : kQuarterPi * (od * od - id * id) / 1000 / 1000;
    double v = pile.tipArea > kTipAreaGiven ? pile.tipArea : annulus;
    const int plug = state.results.plugState(i, kFhwaSlot);
    if (plug == kPlugged) {
        v = english ? kQuarterPi * od * od / 144 : kQuarterPiRounded * od * od / 1000000;
    } else if (plug == kUnplugged) {
        v = annulus;
    }
    if (pile.enhancedLength > kClosedEndLength && pile.tipInsideDiameter < kOpenTipDiameter) {
        if (pile.taperAngle > 0.0) {
            // The diameter at the sublayer's bottom.
            const double d =
                OutsideDiameterInLengthUnits(state) - 2 * TaperTangent(pile) * (pile.stickUp + state.profile.bottom(i));
            v = kQuarterPi * d * d;
        } else {
            v = english ? kQuarterPiRounded * od * od / 144 : kQuarterPiRounded * od * od / 1000000;
        }
    }
    if (pile.pileType == kHPile && pile.tipArea > kTipAreaGiven) v = pile.tipArea;
    return english ? v : v / kSquareMetresPerSquareFoot;
}

void FhwaSideFriction(AnalysisState& state) {
    state.run.resultSlot = kFhwaSlot;
    FrictionBySublayer(state);
    const int n = NodeCountOf(state.pile);
    NodeFriction(state, n);
    NodeLimits(state, n);
    Segments(state, n);
}

}  // namespace quarn
