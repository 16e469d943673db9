// Soil profile preparation: snapping the soil rows to the increment and cutting the soil into sublayers.
#include "profile/soil_profile.h"

#include <cmath>
#include <string>

#include "profile/blow_count.h"
#include "profile/sublayer_walk.h"
#include "state/file_names.h"
#include "state/input_error.h"

namespace quarn {

namespace {

// A friction angle or an undrained strength below this is missing.
constexpr double kMissingValue = 1e-10f;
// Earth-pressure coefficient taken where the soil table gives none.
constexpr double kDefaultEarthPressure = 0.8f;
// Undrained strength from the cone resistance: psf to ksf (English), kPa (SI).
constexpr double kConePerStrengthEnglish = 15000.0;
constexpr double kConePerStrengthSI = 15.0;
// Effective stress to psi for the blow-count correlation.
constexpr double kPsfPerKsf = 1000.0;
constexpr double kSquareInchesPerSquareFoot = 144.0;
constexpr double kKpaPerPsi = 6.8948f;
// Unit weight times depth: lb/ft^2 to ksf; millimetres to metres.
constexpr double kPoundsPerKip = 1000.0;
constexpr double kMillimetresPerMetre = 1000.0;
// Soil type codes below this are sand.
constexpr double kSandTypeLimit = 1.5f;
// Effective stress beyond which the sand's stress stops growing under the
// stress-based critical depth: ksf (English), kPa (SI).
constexpr double kCriticalStressEnglish = 3.5f;
constexpr double kCriticalStressSI = 167.58f;
// A critical depth below this has not been set: none found from the stresses,
// no sand below the first sublayer, or none given.
constexpr double kCriticalDepthUnset = 1e-5f;
// Friction angles, degrees, at which the sand's critical depth grows from 10
// to 15 and from 15 to 20 pile diameters.
constexpr double kMediumSandAngle = 33.0;
constexpr double kDenseSandAngle = 36.0;


void FormSegmentGrid(AnalysisState& state) {
    auto& z = state.locals.driver.segmentGrid;
    z(1) = 0.0;
    for (int j = 1; j <= state.profile.segmentCount; ++j) z(j + 1) = z(j) + state.pile.verticalIncrement;
}

// The upper row of the pair whose line gives a sublayer its properties: the
// first pair whose lower row lies more than the tolerance below the top of the
// sublayer, searched on from the previous sublayer's row.  Below the last row
// the last pair is continued.
int UpperRowFor(const SoilTable& soil, int row, double top) {
    while (row + 1 < soil.rowCount && soil.depth(row + 1) - top <= kDepthTolerance) ++row;
    return row;
}

// A soil column's value at a depth on the line between rows i and i + 1.  A
// pair at one depth has no line: the lower row's value holds.
double ValueOnRowLine(const SoilTable& soil, const SoilTable::Column& column, int i, double depth) {
    const double gap = soil.depth(i + 1) - soil.depth(i);
    if (gap == 0.0) return column(i + 1);
    return column(i) + (column(i + 1) - column(i)) / gap * (depth - soil.depth(i));
}

struct CopiedColumn {
    SoilTable::Column SoilTable::*from;
    SublayerTable SegmentProfile::*to;
};

// Soil columns that sublayers take at mid-depth without a conversion.
constexpr CopiedColumn kCopiedColumns[] = {
    {&SoilTable::earthPressure, &SegmentProfile::earthPressure},
    {&SoilTable::unitWeight, &SegmentProfile::unitWeight},
    {&SoilTable::frictionAngle, &SegmentProfile::frictionAngle},
    {&SoilTable::bearingFactor, &SegmentProfile::bearingFactor},
    {&SoilTable::maxUnitFriction, &SegmentProfile::maxUnitFriction},
    {&SoilTable::maxUnitBearing, &SegmentProfile::maxUnitBearing},
    {&SoilTable::shearStrength, &SegmentProfile::shearStrength},
    {&SoilTable::remoldedStrength, &SegmentProfile::remoldedStrength},
    {&SoilTable::blowCount, &SegmentProfile::blowCount},
    {&SoilTable::plasticIndex, &SegmentProfile::plasticIndex},
    {&SoilTable::coneResistance, &SegmentProfile::coneResistance},
    {&SoilTable::frictionFactor, &SegmentProfile::frictionFactor},
    {&SoilTable::bearingFactorLrfd, &SegmentProfile::bearingFactorLrfd},
    {&SoilTable::caseOrTipMovement, &SegmentProfile::tomlinsonCase},
};

// Sublayer j's properties from the line of rows i and i + 1 at its mid-depth;
// its soil type is the upper row's.
void TakeRowLine(AnalysisState& state, int j, int i, double mid) {
    const SoilTable& soil = state.soil;
    SegmentProfile& p = state.profile;
    const auto at = [&](const SoilTable::Column& column) { return ValueOnRowLine(soil, column, i, mid); };
    p.soilType(j) = soil.soilType(i);
    for (const CopiedColumn& c : kCopiedColumns) (p.*c.to)(j) = at(soil.*c.from);
    if (p.earthPressure(j) == 0.0) p.earthPressure(j) = kDefaultEarthPressure;
    const double movement = at(soil.caseOrTipMovement);
    p.tipMovementColumn(j) = state.units.english() ? movement : movement / kMillimetresPerMetre;
    // The user's unit side friction takes the tension reduction only under
    // tension loading; the unit end bearing never does.  English values are
    // read in psf.
    const double tension = state.options.loading == 1 ? state.options.tensionFactor : 1.0;
    const double perStress = state.units.english() ? kPsfPerKsf : 1.0;
    p.userUnitFriction(j) = at(soil.userUnitFriction) * tension / perStress;
    p.userUnitBearing(j) = at(soil.userUnitBearing) / perStress;
}

void InterpolateSublayers(AnalysisState& state) {
    const int n = state.profile.segmentCount;
    if (n >= 1 && state.soil.rowCount < 2) {
        throw InputError(TrimmedName(state.files.inputFileName),
                         "record 2: soil row count " + std::to_string(state.soil.rowCount) +
                             ": the soil needs at least one layer of two rows");
    }
    const auto& z = state.locals.driver.segmentGrid;
    const double dzv = state.pile.verticalIncrement;
    int row = 1;
    for (int j = 1; j <= n; ++j) {
        state.profile.top(j) = z(j);
        state.profile.bottom(j) = z(j + 1);
        row = UpperRowFor(state.soil, row, z(j));
        TakeRowLine(state, j, row, z(j) + dzv / 2.0);
    }
}

// Effective vertical stress at a depth on the stress line of sublayer i.
double StressOnLine(const AnalysisState& state, int i, double depth) {
    const SegmentProfile& p = state.profile;
    const double weight = (depth - p.top(i)) * p.unitWeight(i);
    return p.verticalStress(i).top + (state.units.english() ? weight / kPoundsPerKip : weight);
}

double StressInPsi(const AnalysisState& state, double stress) {
    return state.units.english() ? stress * kPsfPerKsf / kSquareInchesPerSquareFoot : stress / kKpaPerPsi;
}

// Friction angle from the blow count and undrained strength from the cone
// resistance where the soil table gives none.
void FillMissingValues(AnalysisState& state, int j) {
    SegmentProfile& p = state.profile;
    if (p.frictionAngle(j) < kMissingValue) {
        // In clay the blow-count column holds the yield stress ratio, which is
        // used as the blow count.  Without a blow count the angle stays 0.
        p.frictionAngle(j) = p.blowCount(j) > 0.0
                                 ? FrictionAngleFromBlowCount(p.blowCount(j),
                                                              StressInPsi(state, p.verticalStress(j).bottom))
                                 : 0.0;
    }
    if (p.shearStrength(j) < kMissingValue) {
        p.shearStrength(j) = p.coneResistance(j) / (state.units.english() ? kConePerStrengthEnglish
                                                                           : kConePerStrengthSI);
    }
}

// The critical depth found from the stresses: the bottom of the first sublayer
// below the first whose bottom stress exceeds the threshold.
void SearchCriticalDepth(AnalysisState& state, int j) {
    const double threshold = state.units.english() ? kCriticalStressEnglish : kCriticalStressSI;
    if (state.profile.verticalStress(j).bottom > threshold &&
        state.options.usaceCriticalDepth < kCriticalDepthUnset) {
        state.options.usaceCriticalDepth = state.profile.bottom(j);
    }
}

// A sand sublayer sets the running critical depth to 10, 15 or 20 pile
// diameters by its friction angle; other soils leave it.
void UpdateRunningCriticalDepth(AnalysisState& state, int j) {
    const SegmentProfile& p = state.profile;
    if (p.soilType(j) >= kSandTypeLimit) return;
    const double phi = p.frictionAngle(j);
    const int diameters = phi < kMediumSandAngle ? 10 : phi < kDenseSandAngle ? 15 : 20;
    state.locals.driver.runningCriticalDepth = diameters * OutsideDiameterInLengthUnits(state);
}

// Effective stresses top and bottom, the missing values, and the critical
// depth from the stresses.
void FormEffectiveStresses(AnalysisState& state) {
    SegmentProfile& p = state.profile;
    const bool search = state.options.usaceCriticalDepthOption == 1;
    if (search) state.options.usaceCriticalDepth = 0.0;
    for (int j = 1; j <= p.segmentCount; ++j) {
        p.verticalStress(j).top = j == 1 ? 0.0 : p.verticalStress(j - 1).bottom;
        p.verticalStress(j).bottom = StressOnLine(state, j, p.bottom(j));
        FillMissingValues(state, j);
        if (j == 1) continue;
        if (search) SearchCriticalDepth(state, j);
        UpdateRunningCriticalDepth(state, j);
    }
}

// The stress at a critical depth: the line of the sublayer above the one that
// holds the depth, continued down to it.
double StressAtCriticalDepth(const AnalysisState& state, double depth) {
    int k = 2;
    while (state.profile.bottom(k) < depth) ++k;
    return StressOnLine(state, k - 1, depth);
}

// The effective stresses limited at the critical depth.  A depth that was
// never set limits nothing: taken as a depth, 0 would hold every stress below
// the first sublayer at the stress of the ground surface.
void LimitStresses(AnalysisState& state) {
    SegmentProfile& p = state.profile;
    const int option = state.options.usaceCriticalDepthOption;
    double& dc = state.locals.driver.runningCriticalDepth;
    for (int j = 1; j <= p.segmentCount; ++j) {
        p.usaceStress(j).top = j == 1 ? 0.0 : p.usaceStress(j - 1).bottom;
        const double full = p.verticalStress(j).bottom;
        if (j == 1) {
            p.usaceStress(j).bottom = full;
            continue;
        }
        UpdateRunningCriticalDepth(state, j);
        if (option > 0) dc = state.options.usaceCriticalDepth;
        const bool limited = dc >= kCriticalDepthUnset && p.bottom(j) >= dc;
        p.usaceStress(j).bottom = limited ? StressAtCriticalDepth(state, dc) : full;
    }
}

}  // namespace

void SnapSoilRowDepths(AnalysisState& state) {
    const double dz = state.pile.lengthIncrement;
    if (!(dz > 0.0) || !std::isfinite(dz)) {
        throw InputError(TrimmedName(state.files.inputFileName),
                         "record 5: length increment " + std::to_string(dz) + " must be a finite value above 0");
    }
    SoilTable& soil = state.soil;
    for (int i = 1; i < soil.rowCount; ++i) {
        const double gap = soil.depth(i + 1) - soil.depth(i);
        if (gap < dz / 2.0) {
            soil.depth(i + 1) = soil.depth(i);
        } else if (gap < dz) {
            soil.depth(i + 1) = soil.depth(i) + dz;
        }
    }
}

int SublayerCount(const AnalysisState& state) {
    return IncrementCount(state.soil.deepestProfileDepth, state.pile.lengthIncrement);
}

int NodeCount(const AnalysisState& state) {
    return NodeCountOf(state.pile);
}

void FormVerticalIncrement(AnalysisState& state) {
    state.pile.verticalIncrement = state.pile.lengthIncrement * std::cos(state.pile.batter);
}

void BuildSegmentProfile(AnalysisState& state) {
    state.profile.segmentCount = SublayerCount(state);
    FormSegmentGrid(state);
    InterpolateSublayers(state);
    state.nodes.nodeCount = NodeCount(state);
    FormEffectiveStresses(state);
    LimitStresses(state);
}

}  // namespace quarn
