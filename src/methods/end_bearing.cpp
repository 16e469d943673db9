// Unit end bearing of every design method.
#include "methods/end_bearing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "methods/bearing_factors.h"
#include "methods/clamped_lookup.h"
#include "methods/cone_resistance.h"

namespace quarn {

namespace {

// The reference pressure pa of the end-bearing rules, returned by EndBearingReferencePressure. The
// English value is not the 2.0885546 ksf that the side-friction rules use.
constexpr double kEnglishPa = 2.1168f;  // ksf
constexpr double kSiPa = 100.0f;        // kPa
// A soil type code that exceeds 1 by more than this is clay or silt. UnitEndBearing applies the
// same test in both unit systems.
constexpr double kClayTolerance = 1e-6f;
constexpr double kClayBearing = 9.0f;   // 9 su
constexpr double kDeltaBelowPhi = 5.0f;
constexpr double kMillimetresPerMetre = 1000.0f;
// The clay cone rule counts a tip as closed only below 1e-6. The sand rules use 1e-4, and NGI also
// counts exactly 1e-4 as closed.
constexpr double kClosedTipForClay = 1e-6f;  // tip inside diameter below this: closed
constexpr double kClosedTip = 1e-4f;
constexpr double kSmallestCap = 0.001f;      // a maximum unit end bearing at or below this caps no sand

// The test is exact equality with the kNoLimit marker, so any other value, even a huge one, is
// treated as a real cap.
bool IsNoLimit(double qmax) { return qmax == kNoLimit; }

// A cap that the cone methods and USACE apply to sand.
double SandCap(double q, double qmax) {
    // Sand is capped only when a maximum is set and exceeds 0.001. A maximum of 0 therefore leaves
    // sand uncapped, while ClayPair would cap clay to 0.
    return !IsNoLimit(qmax) && qmax > kSmallestCap ? std::min(q, qmax) : q;
}

TopBottom Both(double q) { return {q, q}; }

// When there is no cone data, the blow-count estimate uses the end-bearing pa: 2.8 x 2.1168 x N
// ksf in English units.
double ConeAt(const AnalysisState& state, int j) {
    return SandConeResistance(state, j, EndBearingReferencePressure(state.units));
}

// ---- clay and silt -------------------------------------------------------

// Factors on qc that replace 9 su in the clay of the ICP-05, Fugro-04 and
// UWA-05 methods, drained and undrained.
struct ClayConeFactors {
    double closed;     // closed tip, not forced plugged
    double plugged;    // forced plugged, open or closed
    double unplugged;  // open tip, forced unplugged
};
constexpr double kDrainedClosed = 1.3f;
constexpr double kDrainedPlugged = 0.65f;
constexpr double kDrainedUnplugged = 1.6f;
constexpr double kUndrainedClosed = 0.8f;
constexpr double kUndrainedPlugged = 0.4f;
constexpr double kUndrainedUnplugged = 1.0f;
constexpr ClayConeFactors kDrainedClay{kDrainedClosed, kDrainedPlugged, kDrainedUnplugged};
constexpr ClayConeFactors kUndrainedClay{kUndrainedClosed, kUndrainedPlugged, kUndrainedUnplugged};

// These are the only slots where a cone factor can replace 9 su in clay.
bool UsesConeInClay(int slot) {
    return slot == Slot(ResultSlot::Icp) || slot == Slot(ResultSlot::Fugro) || slot == Slot(ResultSlot::Uwa);
}

// The choice follows a fixed order: a forced plug first, then a closed tip, then a forced unplug;
// an open tip left to the program falls back to 9 su.
double ClayBearing(const AnalysisState& state, int j) {
    const double nineSu = kClayBearing * state.profile.shearStrength(j);
    const int option = state.options.icpClayOption;
    // Option 1 selects the drained factors and option 0 the undrained ones; any other option keeps
    // 9 su. For example, drained with a closed tip and qc = 100 gives 130.
    if (!UsesConeInClay(state.run.resultSlot) || (option != 0 && option != 1)) return nineSu;
    const ClayConeFactors& factors = option == 1 ? kDrainedClay : kUndrainedClay;
    const int plug = state.options.plugOption;
    const double qc = ConeAt(state, j);
    // Plug option 1 takes the plugged factor even on a closed tip, because it is tested before the
    // tip.
    if (plug == 1) return factors.plugged * qc;
    if (state.pile.tipInsideDiameter < kClosedTipForClay) return factors.closed * qc;
    if (plug == 2) return factors.unplugged * qc;
    return nineSu;  // open tip, plug left to the program
}

// Unlike SandCap, clay takes any set maximum, however small. Top and bottom are equal because the
// rule reads only sublayer values.
TopBottom ClayPair(const AnalysisState& state, int j) {
    double q = ClayBearing(state, j);
    const double qmax = state.profile.maxUnitBearing(j);
    if (!IsNoLimit(qmax)) q = std::min(q, qmax);
    return Both(q);
}

// ---- sand ----------------------------------------------------------------

// The FHWA limiting unit end bearing: twice the table's tsf in ksf.
constexpr double kTsfToKsf = 2.0f;
constexpr double kKsfToKpa = 47.88f;

// Nq' is scaled by alphaT at the embedment ratio L/D, with D in length units. It is applied to the
// top and bottom vertical stress and capped by both the user's maximum and the chart limit.
TopBottom FhwaSand(const AnalysisState& state, int j) {
    const SegmentProfile& p = state.profile;
    const double phi = p.frictionAngle(j);
    const double nq1 = AlphaT(phi, state.pile.length / OutsideDiameterInLengthUnits(state)) * FhwaNqPrime(phi);
    // The chart limit is in tsf; doubling it gives ksf, and 47.88 more gives kPa.
    const double tableLimit = state.units.english() ? kTsfToKsf * FhwaTipLimit(phi)
                                                    : kTsfToKsf * kKsfToKpa * FhwaTipLimit(phi);
    // The user's maximum enters this minimum as it stands, without the no-limit and smallest-cap
    // tests of SandCap.
    const double limit = std::min(p.maxUnitBearing(j), tableLimit);
    return {std::min(nq1 * p.verticalStress(j).top, limit), std::min(nq1 * p.verticalStress(j).bottom, limit)};
}

// The USACE critical stresses found so far in the walk down the profile.
struct UsaceCriticalStresses {
    double f = 0.0;
    double f15 = 0.0;
    double f20 = 0.0;
};
// A stress below 1e-5 counts as not yet found.
constexpr double kUsaceUnset = 1e-5f;
constexpr double kUsaceLooseAngle = 33.0f;
constexpr double kUsaceDenseAngle = 36.0f;
// Added to the critical depths of 10, 15 and 20 diameters: 1 ft, in feet or metres.
constexpr double kUsaceCriticalDepthOffsetEnglish = 1.0f;
constexpr double kUsaceCriticalDepthOffsetSi = 0.3048f;

struct UsaceCriticalDepths {
    bool apply = true;
    double c10 = 0.0;
    double c15 = 0.0;
    double c20 = 0.0;
};

// Option 0: 10, 15 and 20 diameters plus 1 ft; any other: the run's
// critical depth, except that option 1 without one found (0) caps nothing.
UsaceCriticalDepths UsaceDepths(const AnalysisState& state) {
    const AnalysisOptions& o = state.options;
    if (o.usaceCriticalDepthOption > 0) {
        const double c = o.usaceCriticalDepth;
        // All three depths take the run's critical depth. The cap is disabled only when option 1
        // has no depth, that is, 0.
        return {!(o.usaceCriticalDepthOption == 1 && c == 0.0), c, c, c};
    }
    const double d = OutsideDiameterInLengthUnits(state);
    const double offset = state.units.english() ? kUsaceCriticalDepthOffsetEnglish : kUsaceCriticalDepthOffsetSi;
    // For example, D = 2 ft gives critical depths of 21, 31 and 41 ft.
    return {true, 10 * d + offset, 15 * d + offset, 20 * d + offset};
}

void UpdateUsaceStresses(const SegmentProfile& p, int j, const UsaceCriticalDepths& c, UsaceCriticalStresses& s) {
    const double phi = p.frictionAngle(j);
    const double z = p.top(j);
    const double limited = p.usaceStress(j).bottom;
    // Loose sand, phi <= 33, fixes f from the first sublayer whose top lies below 10 D. Later
    // loose sublayers do not change it.
    if (phi <= kUsaceLooseAngle && z > c.c10 && s.f < kUsaceUnset) s.f = limited;
    // Below 15 D, any sand with phi > 33 sets f to f15. Only sand up to 36 degrees stores f15, so
    // denser sand there can reset f to 0 (no limit) until the block below sets f20.
    if (phi > kUsaceLooseAngle && z > c.c15) {
        if (phi <= kUsaceDenseAngle && s.f15 < kUsaceUnset) s.f15 = limited;
        s.f = s.f15;
    }
    if (phi > kUsaceDenseAngle && z > c.c20) {
        if (s.f20 < kUsaceUnset) s.f20 = limited;
        s.f = s.f20;
    }
}

TopBottom UsaceSand(const AnalysisState& state, int j, const UsaceCriticalDepths& depths,
                    UsaceCriticalStresses& stresses) {
    const SegmentProfile& p = state.profile;
    if (depths.apply) UpdateUsaceStresses(p, j, depths, stresses);
    const double nq2 = UsaceNq(p.frictionAngle(j));
    const TopBottom sv = p.verticalStress(j);
    TopBottom q{nq2 * sv.top, nq2 * sv.bottom};
    // Once the bottom stress passes a limit that has been found, both ends take Nq times that
    // limit instead of their own stresses.
    if (sv.bottom > stresses.f && stresses.f > kUsaceUnset) q = Both(nq2 * stresses.f);
    const double qmax = p.maxUnitBearing(j);
    return {SandCap(q.top, qmax), SandCap(q.bottom, qmax)};
}

// The API limiting unit end bearing by Nq, ksf and kPa.
constexpr std::array<double, 5> kApiLimitNq{8.0f, 12.0f, 20.0f, 40.0f, 50.0f};
constexpr std::array<double, 5> kApiLimitKsf{40.0f, 60.0f, 100.0f, 200.0f, 250.0f};
constexpr std::array<double, 5> kApiLimitKpa{1900.0f, 2900.0f, 4800.0f, 9600.0f, 12000.0f};

TopBottom ApiSand(const AnalysisState& state, int j) {
    const SegmentProfile& p = state.profile;
    const double nq = p.bearingFactor(j);
    double limit = p.maxUnitBearing(j);
    // Without a user maximum, the limit is read by Nq from the API table, clamped and linear
    // between rows. For example, Nq = 30 in English units gives 150 ksf.
    if (IsNoLimit(limit)) limit = ClampedLookUp(kApiLimitNq, state.units.english() ? kApiLimitKsf : kApiLimitKpa, nq);
    return {std::min(nq * p.verticalStress(j).top, limit), std::min(nq * p.verticalStress(j).bottom, limit)};
}

constexpr double kNgiDensityScale = 0.4f;
constexpr double kNgiStressScale = 22.0f;
constexpr double kNgiClosed = 0.8f;
constexpr double kNgiOpen = 0.7f;
constexpr double kNgiOpenDensityWeight = 3.0f;

// The rule returns 0 when qc or the stress is not positive, which keeps the logarithm and square
// root defined.
double NgiEnd(double qc, double pa, double sv, bool closed) {
    if (qc <= 0.0 || sv <= 0.0) return 0.0;
    // Dr is squared, so qc above or below 22 sqrt(pa sv) reduces the bearing alike. At exactly
    // that qc, Dr = 0 and a closed tip gives 0.8 qc.
    const double dr = kNgiDensityScale * std::log(qc / (kNgiStressScale * std::sqrt(pa * sv)));
    return closed ? kNgiClosed * qc / (1 + dr * dr) : kNgiOpen * qc / (1 + kNgiOpenDensityWeight * dr * dr);
}

TopBottom NgiSand(const AnalysisState& state, int j) {
    const double qc = ConeAt(state, j);
    const double pa = EndBearingReferencePressure(state.units);
    const bool closed = state.pile.tipInsideDiameter <= kClosedTip;
    const TopBottom sv = state.profile.verticalStress(j);
    const double qmax = state.profile.maxUnitBearing(j);
    return {SandCap(NgiEnd(qc, pa, sv.top, closed), qmax), SandCap(NgiEnd(qc, pa, sv.bottom, closed), qmax)};
}

constexpr double kMillimetresPerInch = 25.4f;
constexpr double kIcpReferenceDiameter = 36.0f;  // mm
constexpr double kIcpLargeDiameter = 900.0f;     // mm
constexpr double kIcpClosedScale = 0.5f;
constexpr double kIcpClosedFloor = 0.3f;
constexpr double kIcpOpenBase = 0.5f;
constexpr double kIcpOpenScale = 0.25f;
constexpr double kIcpOpenFloor = 0.15f;

double IcpBearing(const AnalysisState& state, int j) {
    const double qc = ConeAt(state, j);
    const double dmm = state.units.english() ? state.pile.outsideDiameter * kMillimetresPerInch
                                             : state.pile.outsideDiameter;
    // For example, D = 360 mm gives a log ratio of 1, so a closed tip gets 0.5 qc and an open tip
    // 0.25 qc.
    const double logRatio = std::log10(dmm / kIcpReferenceDiameter);
    if (state.pile.tipInsideDiameter < kClosedTip) {
        double q = qc * (1 - kIcpClosedScale * logRatio);
        if (dmm > kIcpLargeDiameter) q = std::max(q, kIcpClosedFloor * qc);
        return q;
    }
    double q = qc * (kIcpOpenBase - kIcpOpenScale * logRatio);
    if (dmm > kIcpLargeDiameter) q = std::max(q, kIcpOpenFloor * qc);
    // Plug option 2 replaces the open-tip result with the full qc, after the floor has been
    // applied.
    if (state.options.plugOption == 2) q = qc;
    return q;
}

constexpr double kFugroScale = 8.5f;
constexpr double kQuarter = 0.25f;

// The result is 8.5 pa sqrt(qc/pa) Ar^0.25. A closed tip has Ar = 1, so qc = 100 pa gives 85 pa.
double FugroBearing(const AnalysisState& state, int j) {
    const double qc = ConeAt(state, j);
    const double pa = EndBearingReferencePressure(state.units);
    const double ratio = state.pile.tipInsideDiameter / state.pile.outsideDiameter;
    const double ar = 1 - ratio * ratio;
    return kFugroScale * pa * std::sqrt(qc / pa) * std::pow(ar, kQuarter);
}

constexpr double kMetresPerInch = 0.0254f;
constexpr double kUwaFullFillingDiameter = 1.5f;  // m
constexpr double kUwaFillingExponent = 0.2f;
constexpr double kUwaBase = 0.15f;
constexpr double kUwaAreaWeight = 0.45f;
constexpr double kUwaClosedFloor = 0.3f;
constexpr double kUwaOpenFloor = 0.15f;

double UwaBearing(const AnalysisState& state, int j) {
    const double qc = ConeAt(state, j);
    const PileGeometry& pile = state.pile;
    const double dim = state.units.english() ? pile.tipInsideDiameter * kMetresPerInch
                                             : pile.tipInsideDiameter / kMillimetresPerMetre;
    // The filling ratio is (Di / 1.5 m)^0.2, capped at 1. A closed tip gives 0, so Ar = 1 and q0 =
    // 0.6 qc.
    const double ffr = std::min(1.0, std::pow(dim / kUwaFullFillingDiameter, kUwaFillingExponent));
    const double ratio = pile.tipInsideDiameter / pile.outsideDiameter;
    const double ar = 1 - ffr * ratio * ratio;
    const double q0 = qc * (kUwaBase + kUwaAreaWeight * ar);
    const bool closedOrPlugged = pile.tipInsideDiameter < kClosedTip || state.options.plugOption == 1;
    // The floor is 0.3 qc for a closed or plugged tip and 0.15 qc otherwise.
    return std::max(q0, (closedOrPlugged ? kUwaClosedFloor : kUwaOpenFloor) * qc);
}

// The result slot selects the sand rule. ICP, Fugro and UWA give one value for both ends, capped
// by SandCap. Lambda shares the API rule.
TopBottom SandPair(const AnalysisState& state, int j, const UsaceCriticalDepths& depths,
                   UsaceCriticalStresses& stresses) {
    const double qmax = state.profile.maxUnitBearing(j);
    switch (static_cast<ResultSlot>(state.run.resultSlot)) {
        case ResultSlot::Fhwa: return FhwaSand(state, j);
        case ResultSlot::Usace: return UsaceSand(state, j, depths, stresses);
        case ResultSlot::Lambda:
        case ResultSlot::Api: return ApiSand(state, j);
        case ResultSlot::Ngi: return NgiSand(state, j);
        case ResultSlot::Icp: return Both(SandCap(IcpBearing(state, j), qmax));
        case ResultSlot::Fugro: return Both(SandCap(FugroBearing(state, j), qmax));
        case ResultSlot::Uwa: return Both(SandCap(UwaBearing(state, j), qmax));
        case ResultSlot::UserUnits: break;  // the user's units give no sand rule
    }
    // The user-units slot gets a zero pair.
    return {};
}

}  // namespace

double EndBearingReferencePressure(const UnitSettings& units) { return units.english() ? kEnglishPa : kSiPa; }

void UnitEndBearing(AnalysisState& state) {
    SegmentProfile& p = state.profile;
    const UsaceCriticalDepths depths = UsaceDepths(state);
    // The stresses start unset once per run. Sublayers must be walked from top to bottom because
    // UsaceSand carries these stresses downward.
    UsaceCriticalStresses stresses;
    for (int j = 1; j <= p.segmentCount; ++j) {
        // Clay sublayers never touch the USACE stresses, so they neither set nor reset the limit.
        if (p.soilType(j) - 1.0 > kClayTolerance) {
            state.capacity.endBearingPair(j) = ClayPair(state, j);
            continue;
        }
        // A zero Nq is filled with the API factor at phi - 5 and written back into the profile,
        // where ApiSand reads it. For example, phi = 35 takes Nq at 30 degrees.
        if (p.bearingFactor(j) == 0.0) p.bearingFactor(j) = ApiNqFactor(p.frictionAngle(j) - kDeltaBelowPhi);
        state.capacity.endBearingPair(j) = SandPair(state, j, depths, stresses);
    }
}

}  // namespace quarn
