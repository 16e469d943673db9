// Tip capacity, self weight and the plug decision.
#include "methods/tip_capacity.h"

#include <cmath>

#include "profile/sublayer_walk.h"

namespace quarn {

namespace {

constexpr double kQuarterPi = 0.7853975f;
constexpr double kRadiansPerDegree = 0.01745f;
constexpr double kSquareInchesPerSquareFoot = 144.0f;
constexpr double kSquareMillimetresPerSquareMetre = 1000000.0f;
constexpr double kUserTipArea = 1e-4f;
constexpr double kHalfZone = 1.5f;               // diameters above and below the tip
constexpr double kZoneStartsBelowGround = 1e-4f;
constexpr double kCapacityTolerance = 1e-6f;
// A water table less than 1 ft below the ground is taken 0.1 ft below it:
// in feet or metres, so that one pile carries one self weight in both systems.
struct ShallowWaterTable {
    double below;
    double takenAt;
};
constexpr ShallowWaterTable kShallowWaterEnglish{1.0f, 0.1f};
constexpr ShallowWaterTable kShallowWaterSi{0.3048f, 0.03048f};
constexpr double kGivenSectionArea = 1e-6f;
constexpr double kClosedSectionBuoyancyArea = 1e-5f;
constexpr double kSolidSection = 1e-10f;
constexpr double kClosedTip = 1e-4f;
constexpr double kEnhancedSectionGiven = 1e-4f;

// Unit weights of the pile material and of water: kcf and kN/m3.
struct UnitWeights {
    double timber;
    double concrete;
    double steel;
    double water;
};
constexpr UnitWeights kEnglishWeights{0.05f, 0.15f, 0.49f, 0.0624f};
constexpr UnitWeights kSiWeights{7.8543506f, 23.563051f, 76.97263f, 9.8f};


double AreaUnitsPer(const UnitSettings& units) {
    return units.english() ? kSquareInchesPerSquareFoot : kSquareMillimetresPerSquareMetre;
}

bool SolidOrClosed(const PileGeometry& pile) { return pile.insideDiameter < kSolidSection || pile.closedEnded == 1; }

}  // namespace

double RingArea(const UnitSettings& units, double od, double id) {
    return kQuarterPi * (od * od - id * id) / AreaUnitsPer(units);
}

namespace {

// The full tip area, at the tip diameter of a tapered pile, unless the user gives one.
double TipArea(const AnalysisState& state) {
    const PileGeometry& pile = state.pile;
    if (pile.tipArea > kUserTipArea) return pile.tipArea;
    double d = OutsideDiameterInLengthUnits(state);
    if (pile.taperAngle > 0.0) d = d - 2 * (pile.stickUp + pile.length) * std::tan(pile.taperAngle * kRadiansPerDegree);
    return kQuarterPi * d * d;
}

// Thicknesses, and the tip and limit forces of every sublayer with their
// integrals over it.  ICP-05 bears at least on its annulus force.
void ForcesBySublayer(AnalysisState& state, double tipArea) {
    SegmentProfile& p = state.profile;
    CapacityLocals& w = state.locals.capacity;
    const bool icp = state.run.resultSlot == Slot(ResultSlot::Icp);
    for (int j = 1; j <= p.segmentCount; ++j) {
        const double h = p.bottom(j) - p.top(j);
        p.sublayerThickness(j) = h;
        w.limitForce(j) = tipArea * p.maxUnitBearing(j);
        w.limitIntegral(j) = w.limitForce(j) * h;
        TopBottom f{tipArea * state.capacity.endBearingPair(j).top, tipArea * state.capacity.endBearingPair(j).bottom};
        if (icp) {
            const TopBottom& a = state.capacity.annulusBearing(j);
            if (a.top > f.top) f.top = a.top;
            if (a.bottom > f.bottom) f.bottom = a.bottom;
        }
        w.tipForcePair(j) = f;
        w.tipForceIntegral(j) = (f.top + f.bottom) / 2 * h;
    }
}

struct ZoneIntegrals {
    double tipForce = 0.0;
    double limitForce = 0.0;
};

// The integrals of the tip force and of the limit force from the ground
// surface down to depth z; below the profile the last sublayer's bottom
// values continue.
ZoneIntegrals IntegralsTo(const AnalysisState& state, double z) {
    const SegmentProfile& p = state.profile;
    const CapacityLocals& w = state.locals.capacity;
    const DepthInSublayers at = LocateDepth(p.sublayerThickness, p.segmentCount, z);
    ZoneIntegrals sum;
    for (int i = 1; i < at.sublayer; ++i) {
        sum.tipForce += w.tipForceIntegral(i);
        sum.limitForce += w.limitIntegral(i);
    }
    const int j = at.sublayer;
    const TopBottom& f = w.tipForcePair(j);
    if (at.below) {
        sum.tipForce += w.tipForceIntegral(j) + f.bottom * at.beyond;
        sum.limitForce += w.limitIntegral(j) + w.limitForce(j) * at.beyond;
        return sum;
    }
    const double x = z - at.above;
    const double atZ = ValueWithinSublayer(f, x, p.sublayerThickness(j));
    sum.tipForce += (atZ + f.top) / 2 * x;
    sum.limitForce += w.limitForce(j) * x;
    return sum;
}

// The tip force averaged over 3 D around each penetration point, the part of
// the zone above the ground counting nothing, capped by the limit's average.
void AveragedTipResistance(AnalysisState& state, int np) {
    const double d = OutsideDiameterInLengthUnits(state);
    for (int k = 1; k <= np; ++k) {
        const double pk = PenetrationDepth(state.pile, k);
        const ZoneIntegrals upper = IntegralsTo(state, pk + kHalfZone * d);
        const double zLower = pk - kHalfZone * d;
        const ZoneIntegrals lower = zLower >= kZoneStartsBelowGround ? IntegralsTo(state, zLower) : ZoneIntegrals{};
        const double r = (upper.tipForce - lower.tipForce) / (3 * d);
        const double limit = (upper.limitForce - lower.limitForce) / (3 * d);
        state.locals.capacity.averagedLimit(k) = limit;
        state.capacity.tipResistance(k) = r - limit > kCapacityTolerance ? limit : r;
    }
}

// The pile's weight at penetration p, buoyant below the water table, with
// its stick-up.
class SelfWeight {
public:
    explicit SelfWeight(const AnalysisState& state) : pile_(state.pile), waterTable_(state.soil.waterTableDepth) {
        const UnitWeights& weights = state.units.english() ? kEnglishWeights : kSiWeights;
        gamma_ = pile_.pileType == 2 ? weights.timber : pile_.pileType == 3 ? weights.concrete : weights.steel;
        water_ = weights.water;
        const double od = pile_.outsideDiameter;
        if (pile_.axialArea > kGivenSectionArea) {
            section_ = state.units.english() ? pile_.axialArea / kSquareInchesPerSquareFoot : pile_.axialArea;
        } else {
            section_ = RingArea(state.units, od, pile_.insideDiameter);
        }
        gross_ = RingArea(state.units, od, 0.0);
        const int type = pile_.pileType;
        const bool closedShell = type == 4 || type == 5 || type == 7 || (type == 1 && pile_.closedEnded == 1);
        buoyantOnWholeSection_ = SolidOrClosed(pile_) && closedShell && pile_.axialArea > kClosedSectionBuoyancyArea;
    }

    double At(double p) const {
        double w = 0.0;
        if (p <= waterTable_) {
            w = gamma_ * section_ * p;
        } else if (buoyantOnWholeSection_) {
            w = gamma_ * section_ * p - water_ * gross_ * (p - waterTable_);
        } else {
            w = gamma_ * section_ * waterTable_ + (gamma_ - water_) * section_ * (p - waterTable_);
        }
        return w + gamma_ * section_ * pile_.stickUp;
    }

private:
    const PileGeometry& pile_;
    double waterTable_;
    double gamma_ = 0.0;
    double water_ = 0.0;
    double section_ = 0.0;
    double gross_ = 0.0;
    bool buoyantOnWholeSection_ = false;
};

// The water table is a soil row's depth: one within the depth tolerance of
// 1 ft stays where it is.
void LowerAShallowWaterTable(AnalysisState& state) {
    const ShallowWaterTable& shallow = state.units.english() ? kShallowWaterEnglish : kShallowWaterSi;
    double& depth = state.soil.waterTableDepth;
    if (shallow.below - depth > kDepthTolerance) depth = shallow.takenAt;
}

void PlugDecision(AnalysisState& state, int np, const SelfWeight& weight) {
    const PileGeometry& pile = state.pile;
    CapacityWork& cap = state.capacity;
    const int slot = state.run.resultSlot;
    const bool tension = state.options.loading == 1;
    const int plugOption = state.options.plugOption;
    for (int k = 1; k <= np; ++k) {
        const double w = weight.At(PenetrationDepth(pile, k));
        if (SolidOrClosed(pile)) {
            if (tension) cap.tipResistance(k) = w;
            cap.tipCapacity(k) = cap.tipResistance(k);
            state.results.plugState(k, slot) = 1;
            continue;
        }
        const double a = cap.frictionAtPenetration(k);
        const double s = cap.enhancedFrictionStep(k);
        const double before = k == 1 ? 0.0 : cap.plugFrictionAccumulated(k - 1);
        const double lengthBefore = k == 1 ? 0.0 : cap.plugLength(k - 1);
        const double unplugged = k == 1 ? cap.plugFrictionAccumulated(1) + a : before + s + a;
        const double plugged = cap.tipResistance(k);
        if (unplugged - plugged > kCapacityTolerance && plugOption != 2) {
            // The plug holds: the full tip bears, and the plug takes up the
            // part of the tip resistance that the friction so far and the
            // annulus do not carry.
            if (tension) cap.tipResistance(k) = w;
            const double r = cap.tipResistance(k);
            cap.tipCapacity(k) = r;
            state.results.plugState(k, slot) = 1;
            if (k >= 2) {
                // The plug lengthens by the part of the increment whose
                // friction the new share takes up.  In compression the plug
                // holds only where the friction step exceeds that share, so
                // the step is positive; under tension the self weight sets
                // the share, and a step without friction lengthens nothing.
                const double delta = r - before - a;
                const bool grows = delta > kCapacityTolerance;
                cap.plugFrictionAccumulated(k) = grows ? before + delta : before;
                cap.plugLength(k) =
                    grows && s > 0.0 ? lengthBefore + pile.verticalIncrement * delta / s : lengthBefore;
            }
        } else {
            // The plug slides: the annulus and the inside-wall friction bear.
            if (tension) cap.tipResistance(k) = w;
            cap.tipCapacity(k) = tension ? w : unplugged;
            if (k >= 2) {
                cap.plugFrictionAccumulated(k) = before + s;
                cap.plugLength(k) = lengthBefore + pile.verticalIncrement;
            }
            int plugState = 2;
            if (plugOption == 1) {
                plugState = 1;
                cap.tipCapacity(k) = cap.tipResistance(k);
            } else if (plugOption != 2 && pile.tipInsideDiameter < kClosedTip &&
                       pile.enhancedLength > kEnhancedSectionGiven) {
                plugState = 1;
            }
            state.results.plugState(k, slot) = plugState;
        }
    }
}

// The copies that outlive the slot.
void KeepSlotCopies(AnalysisState& state, int np) {
    const int slot = state.run.resultSlot;
    const bool open = !SolidOrClosed(state.pile);
    MethodResults& r = state.results;
    for (int k = 1; k <= np; ++k) {
        const double tip = state.capacity.tipCapacity(k);
        const double plug = state.capacity.plugLength(k);
        if (slot == Slot(ResultSlot::Fhwa)) {
            r.fhwaTipCapacity(k) = tip;
            if (open) r.fhwaPlugLength(k) = plug;
        } else if (slot == Slot(ResultSlot::Usace)) {
            r.usaceTipCapacity(k) = tip;
            if (open) r.usacePlugLength(k) = plug;
        } else if (slot == Slot(ResultSlot::UserUnits)) {
            r.userEndBearing(k) = tip;
        }
    }
}

}  // namespace

void TipCapacityAndPlug(AnalysisState& state) {
    const int np = NodeCountOf(state.pile);
    ForcesBySublayer(state, TipArea(state));
    AveragedTipResistance(state, np);
    LowerAShallowWaterTable(state);
    PlugDecision(state, np, SelfWeight(state));
    KeepSlotCopies(state, np);
}

}  // namespace quarn
