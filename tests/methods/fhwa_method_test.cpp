// FHWA side friction on small hand-made profiles: Nordlund's displaced volume
// and unit friction in sand, Tomlinson's case, embedment ratio and adhesion in
// clay and silt, and the accumulation along the pile.  Every expected number
// is worked by hand from the charts' tabulated values in the comment beside it.
#include "methods/fhwa_method.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace quarn {
namespace {

constexpr int kEnglish = 1;
constexpr int kSI = 2;
constexpr int kFhwa = 1;

// The charts hold single-precision constants, so a result worked by hand from
// their tabulated decimals agrees to about seven digits.
double Tolerance(double expected) { return 2e-7 * std::max(1.0, std::fabs(expected)); }

struct Layer {
    double top;
    double bottom;
    double type;
    double su = 0.0;         // ksf / kPa; the remolded strength is half of it
    double phi = 0.0;
    double caseGiven = 0.0;  // soil column 18
};

// A pile of 12 in (English) or 300 mm (SI), vertical, no taper, pile type 1.
std::unique_ptr<AnalysisState> NewState(int unitSystem) {
    auto s = std::make_unique<AnalysisState>();
    s->units.unitSystem = unitSystem;
    s->pile.outsideDiameter = unitSystem == kEnglish ? 12.0 : 300.0;
    s->pile.pileType = 1;
    s->pile.lengthIncrement = 1.0;
    s->pile.verticalIncrement = 1.0;
    s->options.tensionFactor = 1.0;
    return s;
}

// Uniform sublayers of thickness dz down to `depth`, each taking the layer
// that holds its mid-depth, with no friction limit and every factor 1; two
// soil rows per layer.
void BuildProfile(AnalysisState& s, double dz, double depth, const std::vector<Layer>& layers) {
    s.soil.rowCount = 2 * static_cast<int>(layers.size());
    for (std::size_t l = 0; l < layers.size(); ++l) {
        s.soil.depth(2 * static_cast<int>(l) + 1) = layers[l].top;
        s.soil.depth(2 * static_cast<int>(l) + 2) = layers[l].bottom;
    }
    SegmentProfile& p = s.profile;
    p.segmentCount = static_cast<int>(depth / dz + 1e-6);
    for (int i = 1; i <= p.segmentCount; ++i) {
        p.top(i) = (i - 1) * dz;
        p.bottom(i) = i * dz;
        p.sublayerThickness(i) = dz;
        const double mid = (i - 0.5) * dz;
        const Layer* holder = &layers.back();
        for (const Layer& l : layers) {
            if (l.top <= mid && mid < l.bottom) {
                holder = &l;
                break;
            }
        }
        p.soilType(i) = holder->type;
        p.shearStrength(i) = holder->su;
        p.remoldedStrength(i) = holder->su / 2;
        p.frictionAngle(i) = holder->phi;
        p.tomlinsonCase(i) = holder->caseGiven;
        p.maxUnitFriction(i) = kNoLimit;
        p.frictionFactor(i) = 1.0;
    }
}

// ---------------------------------------------------------------- Nordlund

struct VolumeCase {
    const char* what;
    int unitSystem;
    double od, id, tipArea;
    int plug;
    double enhancedLength, tipInsideDiameter, taper, stickUp;
    int pileType;
    double expected;  // ft^3/ft
};

void PrintTo(const VolumeCase& c, std::ostream* os) { *os << c.what; }

class NordlundVolume : public testing::TestWithParam<VolumeCase> {};

// Sublayer 1 reaches from 0 to 5 (ft or m) in every case.
TEST_P(NordlundVolume, FollowsItsRulesInOrder) {
    const VolumeCase& c = GetParam();
    auto s = NewState(c.unitSystem);
    PileGeometry& pile = s->pile;
    pile.outsideDiameter = c.od;
    pile.insideDiameter = c.id;
    pile.tipArea = c.tipArea;
    pile.enhancedLength = c.enhancedLength;
    pile.tipInsideDiameter = c.tipInsideDiameter;
    pile.taperAngle = c.taper;
    pile.stickUp = c.stickUp;
    pile.pileType = c.pileType;
    s->profile.segmentCount = 1;
    s->profile.bottom(1) = 5.0;
    s->results.plugState(1, kFhwa) = c.plug;
    EXPECT_NEAR(NordlundDisplacedVolume(*s, 1), c.expected, 1e-9);
}

// pi/4 is 0.7853975 and, where stated, 0.7854; m^2 become ft^3/ft by / 0.0929.
INSTANTIATE_TEST_SUITE_P(
    Rules, NordlundVolume,
    testing::Values(
        // 0.7853975 (144 - 132.25) / 144
        VolumeCase{"open pipe without a tip area: the annulus", kEnglish, 12, 11.5, 0, 0, 0, 0, 0, 0, 1, 0.0640862568},
        VolumeCase{"a given tip area", kEnglish, 12, 11.5, 0.3, 0, 0, 0, 0, 0, 1, 0.3},
        // 0.7853975 x 144 / 144
        VolumeCase{"plugged: the full section", kEnglish, 12, 11.5, 0.3, 1, 0, 0, 0, 0, 1, 0.7853975296},
        VolumeCase{"unplugged: the annulus over a tip area", kEnglish, 12, 11.5, 0.3, 2, 0, 0, 0, 0, 1, 0.0640862568},
        // Regression: SI kept a given tip area for an unplugged pipe instead of the annulus.
        // 0.7853975 (90000 - 78400) / 1000 / 1000 / 0.0929
        VolumeCase{"SI unplugged: the annulus over a tip area", kSI, 300, 280, 0.05, 2, 0, 0, 0, 0, 1, 0.0980690128},
        // 0.7853975 (90000 - 78400) / 1000 / 1000 / 0.0929
        VolumeCase{"SI annulus", kSI, 300, 280, 0, 0, 0, 0, 0, 0, 1, 0.0980690128},
        // 0.7854 x 90000 / 1000000 / 0.0929
        VolumeCase{"SI plugged", kSI, 300, 280, 0, 1, 0, 0, 0, 0, 1, 0.7608826396},
        // 0.7854 x 144 / 144, over the plug rule
        VolumeCase{"closed tip", kEnglish, 12, 11.5, 0, 1, 1.0, 0, 0, 0, 1, 0.7853999734},
        // D = 1 - 2 tan(0.01745) (2 + 5) = 0.7556752; 0.7853975 D^2
        VolumeCase{"closed tapered tip: the diameter at the bottom", kEnglish, 12, 0, 0, 0, 1.0, 0, 1, 2, 5,
                   0.4484973517},
        VolumeCase{"an opening of 1e-4 in the end section is open", kEnglish, 12, 11.5, 0, 0, 1.0, 1e-4, 0, 0, 1,
                   0.0640862568},
        VolumeCase{"H-pile with a tip area, plugged", kEnglish, 12, 0, 0.2, 1, 0, 0, 0, 0, 6, 0.2}));

TEST(NordlundVolume, SiClosedTaperedTipIsConvertedToCubicFeet) {
    auto s = NewState(kSI);
    s->pile.enhancedLength = 1.0;
    s->pile.taperAngle = 1.0;
    s->pile.stickUp = 0.5;
    s->profile.segmentCount = 1;
    s->profile.bottom(1) = 2.0;
    // D = 0.3 - 2 tan(0.01745 x 1) (0.5 + 2) = 0.2127411 m; 0.7853975 D^2 / 0.0929
    EXPECT_NEAR(NordlundDisplacedVolume(*s, 1), 0.3826280520, 1e-9);
}

struct BandCase {
    const char* what;
    int unitSystem;
    double phi;
    double taper;
    double expectedTop;  // at an effective stress of 1 at the top; the bottom has 2
};

void PrintTo(const BandCase& c, std::ostream* os) { *os << c.what; }

class NordlundFriction : public testing::TestWithParam<BandCase> {};

// One sand sublayer, pile type 1, a displaced volume of exactly 1 ft^3/ft
// (English tip area 1 ft^2, SI 0.0929 m^2), stresses 1 and 2 (ksf / kPa).
// delta/phi = 0.652 (type 1 at V = 1); at V = 1 and taper 0 the charts give
// K25 0.85, K30 1.15, K35 1.75, K40 3.0.  CF = c0.6 + 0.26 (c0.8 - c0.6) with
// the columns 0.6 and 0.8 read at phi.  f = K CF sv sin(0.652 phi + taper) / cos(taper).
TEST_P(NordlundFriction, TakesKDeltaByFrictionAngleBand) {
    const BandCase& c = GetParam();
    auto s = NewState(c.unitSystem);
    s->pile.tipArea = c.unitSystem == kEnglish ? 1.0 : static_cast<double>(0.0929f);
    s->pile.taperAngle = c.taper;
    s->pile.length = 1.0;
    BuildProfile(*s, 1.0, 1.0, {{0, 1, kSand, 0, c.phi}});
    s->profile.verticalStress(1) = {1.0, 2.0};
    FhwaSideFriction(*s);
    EXPECT_NEAR(s->locals.fhwa.fhwaPair(1).top, c.expectedTop, Tolerance(c.expectedTop));
    EXPECT_NEAR(s->locals.fhwa.fhwaPair(1).bottom, 2 * c.expectedTop, Tolerance(2 * c.expectedTop));
    EXPECT_EQ(s->results.wallFrictionPair(1, kFhwa).top, s->locals.fhwa.fhwaPair(1).top);
    EXPECT_EQ(s->results.wallFrictionPair(1, kFhwa).bottom, s->locals.fhwa.fhwaPair(1).bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, NordlundFriction,
    testing::Values(
        // K25 0.85; CF = 0.905 + 0.26 x 0.07 = 0.9232; sin(13.04 deg)
        BandCase{"below 25 degrees: the 25-degree chart", kEnglish, 20, 0, 0.1770572852},
        // K = 0.85 + 0.3 x 2.5/5 = 1.0; CF = 0.83875 + 0.26 x 0.1075 = 0.8667; sin(17.93 deg)
        BandCase{"between 25 and 30 degrees: a blend", kEnglish, 27.5, 0, 0.2668176916},
        // K30 1.15; CF = 0.82 + 0.26 x 0.12 = 0.8512; sin(19.56 deg)
        BandCase{"at 30 degrees: the 30-degree chart", kEnglish, 30, 0, 0.3277228542},
        // K = 1.15 + 0.6 x 2.5/5 = 1.45; CF = 0.78875 + 0.26 x 0.13875 = 0.824825; sin(21.19 deg)
        BandCase{"between 30 and 35 degrees: a blend", kEnglish, 32.5, 0, 0.4323068617},
        // K35 1.75; CF = 0.7575 + 0.26 x 0.1575 = 0.79845; sin(22.82 deg)
        BandCase{"at 35 degrees: the 35-degree chart", kEnglish, 35, 0, 0.5419201031},
        // K = 1.75 + 1.25 x 2.5/5 = 2.375; CF = 0.72625 + 0.26 x 0.17625 = 0.772075; sin(24.45 deg)
        BandCase{"between 35 and 40 degrees: a blend", kEnglish, 37.5, 0, 0.7589572763},
        // K40 3.0; CF = 0.69 + 0.26 x 0.195 = 0.7407; sin(26.08 deg)
        BandCase{"at 40 degrees: the 40-degree chart", kEnglish, 40, 0, 0.9768918934},
        // K40 3.0; CF = 0.62 + 0.26 x 0.22 = 0.6772; sin(29.34 deg)
        BandCase{"above 40 degrees: the 40-degree chart", kEnglish, 45, 0, 0.9954657112},
        // English still blends: K = 1.75 + 1.25 x 4.99999/5 = 2.9999975;
        // CF = 0.69000015 + 0.26 x 0.194999925 = 0.7407001
        BandCase{"39.99999 degrees in English: a blend", kEnglish, 39.99999, 0, 0.9768910243},
        // SI takes the 40-degree chart from 39.99999 on: K = 3.0
        BandCase{"39.99999 degrees in SI: the 40-degree chart", kSI, 39.99999, 0, 0.9768918384},
        // K40 at taper 0.5 is 17.28 for every V; sin(26.08 deg + 0.5 deg) / cos(0.5 deg)
        BandCase{"the taper term", kEnglish, 40, 0.5, 5.7272220983}));

// ---------------------------------------------------------------- Tomlinson

struct CaseRow {
    const char* what;
    int unitSystem;
    double od;  // in / mm: 1.2 in or 100 mm make the width 0.1, so a 2-thick layer gives the ratio 20
    double depth;
    std::vector<Layer> layers;
    std::vector<int> sublayers;  // clay sublayers checked
    std::vector<double> alpha;   // expected adhesion factor of each
};

void PrintTo(const CaseRow& c, std::ostream* os) { *os << c.what; }

class TomlinsonCaseRule : public testing::TestWithParam<CaseRow> {};

// Sublayers of 1; the pile as long as the profile.  Adhesion at su 3.0 ksf:
// ratio 20: case 1 a20 0.75; case 2 a20 0.626; case 3 0.303 + 0.199 x 10/30 = 0.3693333.
// ratio 10: case 3 a10 0.303.  ratio 30: case 1 0.44 + 0.31 x 10/20 = 0.595.
TEST_P(TomlinsonCaseRule, SetsAndCarriesTheCase) {
    const CaseRow& c = GetParam();
    auto s = NewState(c.unitSystem);
    s->pile.outsideDiameter = c.od;
    s->pile.length = c.depth;
    BuildProfile(*s, 1.0, c.depth, c.layers);
    FhwaSideFriction(*s);
    for (std::size_t n = 0; n < c.sublayers.size(); ++n) {
        const int i = c.sublayers[n];
        const double su = s->profile.shearStrength(i);
        const double sr = s->profile.remoldedStrength(i);
        SCOPED_TRACE(testing::Message() << "sublayer " << i);
        EXPECT_NEAR(s->locals.fhwa.fhwaPair(i).top / su, c.alpha[n], 1e-6);
        EXPECT_NEAR(s->locals.fhwa.fhwaPair(i).bottom / su, c.alpha[n], 1e-6);
        EXPECT_NEAR(s->results.wallFrictionPair(i, kFhwa).top / sr, c.alpha[n], 1e-6);
        EXPECT_NEAR(s->results.wallFrictionPair(i, kFhwa).bottom / sr, c.alpha[n], 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TomlinsonCaseRule,
    testing::Values(
        // A clay at the ground surface once got no friction at all in its first sublayer.
        CaseRow{"clay from the surface: stiff clay, carried down", kEnglish, 1.2, 3,
                {{0, 2, kClay, 3.0}, {2, 3, kSand, 0, 30}}, {1, 2}, {0.3693333, 0.3693333}},
        // The soft clay (1-2) adds its thickness when the walk leaves it: ratio (1 + 4 - 2)/0.1 = 30.
        CaseRow{"sand above: case 1, carried over soft clay into stiff clay", kEnglish, 1.2, 4,
                {{0, 1, kSand, 0, 30}, {1, 2, kClay, 0.5}, {2, 4, kClay, 3.0}}, {3, 4}, {0.595, 0.595}},
        // Layers 0-1 and 1-2: ratios 1/0.1 = 10 and (1 + 2 - 1)/0.1 = 20; case 2 a10 0.246, a20 0.626
        CaseRow{"column 18 of 2 sets case 2, carried to the next layer", kEnglish, 1.2, 3,
                {{0, 1, kClay, 3.0, 0, 2}, {1, 2, kClay, 3.0}, {2, 3, kSand, 0, 30}}, {1, 2}, {0.246, 0.626}},
        CaseRow{"column 18 of 2.7 is case 2", kEnglish, 1.2, 3,
                {{0, 2, kClay, 3.0, 0, 2.7}, {2, 3, kSand, 0, 30}}, {1, 2}, {0.626, 0.626}},
        CaseRow{"column 18 of 4 leaves the case as the rule sets it", kEnglish, 1.2, 3,
                {{0, 2, kClay, 3.0, 0, 4}, {2, 3, kSand, 0, 30}}, {1, 2}, {0.3693333, 0.3693333}},
        CaseRow{"column 18 on a lower sublayer switches the case from there", kEnglish, 1.2, 4,
                {{0, 1, kSand, 0, 30}, {1, 2, kClay, 3.0}, {2, 3, kClay, 3.0, 0, 3}, {3, 4, kClay, 3.0}},
                {2, 3, 4},
                // layers 1-2, 2-3, 3-4, each adding 1 as the walk leaves it: ratios 10, 20, 30
                // case 1 at 10: 1.0; case 3 at 20: 0.3693333; at 30: 0.303 + 0.199 x 20/30 = 0.4356667
                {1.0, 0.3693333, 0.4356667}},
        CaseRow{"two sublayers: stiff clay even below sand", kEnglish, 1.2, 2,
                {{0, 1, kSand, 0, 30}, {1, 2, kClay, 3.0}}, {2}, {0.303}},
        CaseRow{"silt takes the clay rule", kEnglish, 1.2, 3,
                {{0, 1, kSand, 0, 30}, {1, 3, kSilt, 3.0}, {3, 4, kSand, 0, 30}}, {2, 3}, {0.75, 0.75}},
        // 143.64 kPa is 3.0 ksf; the width is 100 mm = 0.1 m
        CaseRow{"SI reads the charts in ksf", kSI, 100, 3,
                {{0, 2, kClay, 143.64}, {2, 3, kSand, 0, 30}}, {1, 2}, {0.3693333, 0.3693333}}));

// A sublayer below the last soil row belongs to the last layer: ratio (0 + 2 - 0)/0.1 = 20.
TEST(TomlinsonLayer, BelowTheLastSoilRowTakesTheLastLayer) {
    auto s = NewState(kEnglish);
    s->pile.outsideDiameter = 1.2;
    s->pile.length = 3.0;
    BuildProfile(*s, 1.0, 3.0, {{0, 2, kClay, 3.0}});
    FhwaSideFriction(*s);
    EXPECT_NEAR(s->locals.fhwa.fhwaPair(3).top, 0.3693333 * 3.0, 1e-6);
}

// Regression: a sublayer bottom that the sum of 0.3-ft increments puts 7e-15
// below a soil row was searched into the layer below the row.
// Clay A 0-12 and clay B 12-30 (su 3.0 both), a 12-in pile (width 1 ft) 20 ft
// long, case 3 throughout.  Every sublayer of A, the fortieth (bottom
// 12.000000000000007) included, has the ratio 12 / 1: a = 0.303 + 0.199 x 2/30
// = 0.3162667; every sublayer of B (12 + 20 - 12) / 1 = 20: a = 0.3693333.
TEST(TomlinsonLayer, ABottomSummedFromIncrementsStaysInItsLayer) {
    constexpr double kDz = 0.3;
    auto s = NewState(kEnglish);
    s->pile.length = 20.0;
    s->pile.lengthIncrement = kDz;
    s->pile.verticalIncrement = kDz;
    BuildProfile(*s, kDz, 30.0, {{0, 12, kClay, 3.0}, {12, 30, kClay, 3.0}});
    double bottom = 0.0;
    for (int i = 1; i <= s->profile.segmentCount; ++i) {
        s->profile.top(i) = bottom;
        bottom += kDz;
        s->profile.bottom(i) = bottom;
    }
    ASSERT_GT(s->profile.bottom(40), 12.0);
    FhwaSideFriction(*s);
    for (int i : {1, 39, 40}) EXPECT_NEAR(s->locals.fhwa.fhwaPair(i).top, 0.3162667 * 3.0, 1e-6) << i;
    for (int i : {41, 100}) EXPECT_NEAR(s->locals.fhwa.fhwaPair(i).top, 0.3693333 * 3.0, 1e-6) << i;
}

class TomlinsonEmbedment : public testing::TestWithParam<double> {};

// Sand 0-2, clay A 2-22 (su 3.0), clay B 22-30 (su 2.0), a 12-in pile (width
// 1 ft) 26 ft long.  Every sublayer of A has the ratio (22 - 2)/1 = 20:
// case 1 a20 = 0.75.  Every sublayer of B has (20 + 26 - 22)/1 = 24:
// 0.68 + (0.95 - 0.68)(40 - 24)/20 = 0.896.  Each layer's thickness counts
// once, however thin the sublayers.
TEST_P(TomlinsonEmbedment, CountsEachClayLayerOnce) {
    const double dz = GetParam();
    auto s = NewState(kEnglish);
    s->pile.length = 26.0;
    s->pile.lengthIncrement = dz;
    s->pile.verticalIncrement = dz;
    BuildProfile(*s, dz, 30.0, {{0, 2, kSand, 0, 30}, {2, 22, kClay, 3.0}, {22, 30, kClay, 2.0}});
    FhwaSideFriction(*s);
    for (int i = 1; i <= s->profile.segmentCount; ++i) {
        if (s->profile.soilType(i) != kClay) continue;
        const double expected = s->profile.bottom(i) <= 22.0 + 1e-9 ? 0.75 * 3.0 : 0.896 * 2.0;
        EXPECT_NEAR(s->locals.fhwa.fhwaPair(i).top, expected, Tolerance(expected)) << "sublayer " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(SublayerThickness, TomlinsonEmbedment, testing::Values(2.0, 1.0, 0.5));

// A 1-degree taper with a stick-up of 1 ft narrows the width at the layer's
// mid-depth: w = 1 - tan(0.01745) (0 + 10 + 2 x 1) = 0.7905788; clay 0-10 of
// su 3.0, pile 10 ft: ratio 10 / w = 12.648961; case 3:
// 0.303 + 0.199 x 2.648961/30 = 0.3205714.
TEST(TomlinsonWidth, NarrowsWithTheTaper) {
    auto s = NewState(kEnglish);
    s->pile.taperAngle = 1.0;
    s->pile.stickUp = 1.0;
    s->pile.length = 10.0;
    BuildProfile(*s, 1.0, 10.0, {{0, 10, kClay, 3.0}});
    FhwaSideFriction(*s);
    EXPECT_NEAR(s->locals.fhwa.fhwaPair(4).top, 0.3205714 * 3.0, 1e-6);
}

// ---------------------------------------------------------------- accumulation

constexpr int kNodes = 5;
using NodeValues = std::array<double, kNodes>;

struct AccumulationCase {
    const char* what;
    std::function<void(AnalysisState&)> change;
    NodeValues unitFriction;
    NodeValues segmentForce;  // in units of c = dz/2 x 3.14159 x 1 ft
    NodeValues printed;       // FhwaLocals.cumulativeSideResistance, in units of c
    NodeValues column;        // FHWA column of the per-method side resistance, in units of c
};

void PrintTo(const AccumulationCase& c, std::ostream* os) { *os << c.what; }

class FhwaAccumulation : public testing::TestWithParam<AccumulationCase> {};

// Clay 0-2 (su 1.0) over clay 2-6 (su 2.0), case 1 given, a 12-in pile 4 ft
// long, increments of 1 ft: ratios 2 and 4, below 10, so alpha is 1.0 and the
// unit friction is su.  Nodes at 0..4: 1, 1, 1 (the bottom of sublayer 2), 2, 2.
// The factor on side friction is 0.5 in sublayer 5, below the tip node; the
// column entries start at -1 to show what is written.
TEST_P(FhwaAccumulation, AlongThePile) {
    const AccumulationCase& c = GetParam();
    auto s = NewState(kEnglish);
    s->pile.length = 4.0;
    BuildProfile(*s, 1.0, 6.0, {{0, 2, kClay, 1.0, 0, 1}, {2, 6, kClay, 2.0, 0, 1}});
    s->profile.frictionFactor(5) = 0.5;
    for (int j = 1; j <= kNodes; ++j) s->results.methodSideResistance(j, kFhwa) = -1.0;
    c.change(*s);
    FhwaSideFriction(*s);
    constexpr double unit = 0.5 * static_cast<double>(3.14159f);
    const FhwaLocals& f = s->locals.fhwa;
    for (int j = 1; j <= kNodes; ++j) {
        SCOPED_TRACE(testing::Message() << "node " << j);
        EXPECT_NEAR(f.unitFriction(j), c.unitFriction[j - 1], 1e-12);
        EXPECT_NEAR(f.segmentForce(j), c.segmentForce[j - 1] * unit, 1e-9);
        EXPECT_NEAR(f.cumulativeSideResistance(j), c.printed[j - 1] * unit, 1e-9);
        const double column = c.column[j - 1] < 0 ? -1.0 : c.column[j - 1] * unit;
        EXPECT_NEAR(s->results.methodSideResistance(j, kFhwa), column, 1e-9);
        EXPECT_DOUBLE_EQ(s->nodes.nodeDepth(j), j - 1.0);
    }
    EXPECT_EQ(s->run.resultSlot, kFhwa);
}

void Nothing(AnalysisState&) {}

INSTANTIATE_TEST_SUITE_P(
    Cases, FhwaAccumulation,
    testing::Values(
        // Q = 0, 2c, 2c, 3c, 4c; sums 2, 4, 7, 11; factored 2, 4, 7, 7 + 0.5 x 4 = 9
        AccumulationCase{"compression, unfactored column", Nothing,
                         {1, 1, 1, 2, 2}, {0, 2, 2, 3, 4}, {0, 2, 4, 7, 9}, {-1, 2, 4, 7, 11}},
        AccumulationCase{"factored column", [](AnalysisState& s) { s.options.sideResistanceOption = 1; },
                         {1, 1, 1, 2, 2}, {0, 2, 2, 3, 4}, {0, 2, 4, 7, 9}, {-1, 2, 4, 7, 9}},
        AccumulationCase{"another option leaves the column",
                         [](AnalysisState& s) { s.options.sideResistanceOption = 2; },
                         {1, 1, 1, 2, 2}, {0, 2, 2, 3, 4}, {0, 2, 4, 7, 9}, {-1, -1, -1, -1, -1}},
        // Every node halved, the first included.
        AccumulationCase{"tension",
                         [](AnalysisState& s) {
                             s.options.loading = 1;
                             s.options.tensionFactor = 0.5;
                         },
                         {0.5, 0.5, 0.5, 1, 1}, {0, 1, 1, 1.5, 2}, {0, 1, 2, 3.5, 4.5}, {-1, 1, 2, 3.5, 5.5}},
        // Q4 = (1 + 2)c against (1.5 + 1.5)c: not above it; Q5 = (1.5 + 2)c, held to 3c.
        AccumulationCase{"limit below the friction",
                         [](AnalysisState& s) {
                             for (int i = 1; i <= 6; ++i) s.profile.maxUnitFriction(i) = 1.5;
                         },
                         {1, 1, 1, 1.5, 1.5}, {0, 2, 2, 3, 3}, {0, 2, 4, 7, 8.5}, {-1, 2, 4, 7, 10}},
        // Node 1 is limited before the first segment uses it: Q2 = (0.4 + 1)c.
        AccumulationCase{"limit at the head node only", [](AnalysisState& s) { s.profile.maxUnitFriction(1) = 0.4; },
                         {0.4, 1, 1, 2, 2}, {0, 1.4, 2, 3, 4}, {0, 1.4, 3.4, 6.4, 8.4}, {-1, 1.4, 3.4, 6.4, 10.4}},
        AccumulationCase{"zero-friction length between nodes",
                         [](AnalysisState& s) { s.pile.zeroFrictionLength = 1.5; },
                         {0, 0, 1, 2, 2}, {0, 0, 1, 3, 4}, {0, 0, 1, 4, 6}, {-1, 0, 1, 4, 8}},
        AccumulationCase{"a node at the zero-friction length carries friction",
                         [](AnalysisState& s) { s.pile.zeroFrictionLength = 2.0; },
                         {0, 0, 1, 2, 2}, {0, 0, 1, 3, 4}, {0, 0, 1, 4, 6}, {-1, 0, 1, 4, 8}},
        AccumulationCase{"a node 2e-6 above it carries none",
                         [](AnalysisState& s) { s.pile.zeroFrictionLength = 2.000002; },
                         {0, 0, 0, 2, 2}, {0, 0, 0, 2, 4}, {0, 0, 0, 2, 4}, {-1, 0, 0, 2, 6}}));

// A taper of 1 degree narrows the perimeter at each segment's lower node:
// P(j) = 3.14159 (1 - 2 tan(0.01745) (j - 1)) = 3.0319375, 2.9222849,
// 2.8126323, 2.7029796 for j = 2..5; Q(j) = (f(j-1) + f(j))/2 x P(j).
// The clay ratios stay below 10, so the friction is that of the plain pile.
TEST(FhwaAccumulation, TaperedPerimeterAtTheLowerNode) {
    auto s = NewState(kEnglish);
    s->pile.length = 4.0;
    s->pile.taperAngle = 1.0;
    BuildProfile(*s, 1.0, 6.0, {{0, 2, kClay, 1.0, 0, 1}, {2, 6, kClay, 2.0, 0, 1}});
    FhwaSideFriction(*s);
    const NodeValues q{0, 3.0319374981, 2.9222848777, 4.2189483861, 5.4059592741};
    double sum = 0.0;
    for (int j = 1; j <= kNodes; ++j) {
        sum += q[j - 1];
        EXPECT_NEAR(s->locals.fhwa.segmentForce(j), q[j - 1], 1e-9) << "node " << j;
        EXPECT_NEAR(s->locals.fhwa.cumulativeSideResistance(j), sum, 1e-9) << "node " << j;
    }
}

// Sand at 30 degrees with V = 1 (c_s = 1.15 x 0.8512 x sin(19.56 deg) =
// 0.3277228542 per unit of stress); a battered pile with increments of 1
// along it and 0.9 vertically, on sublayers of 1.8 whose stress jumps at
// 1.8: (0, 1.8), (5, 6).  Nodes at depths 0, 0.9, 1.8, 2.7: the first two
// inside sublayer 1, the third on the boundary (sublayer 1's bottom), the
// fourth half way down sublayer 2.
TEST(FhwaAccumulation, NodesTakeTheSublayerThatHoldsThem) {
    auto s = NewState(kEnglish);
    s->pile.tipArea = 1.0;
    s->pile.length = 3.0;
    s->pile.verticalIncrement = 0.9;
    BuildProfile(*s, 1.8, 3.6, {{0, 3.6, kSand, 0, 30}});
    s->profile.verticalStress(1) = {0.0, 1.8};
    s->profile.verticalStress(2) = {5.0, 6.0};
    FhwaSideFriction(*s);
    constexpr double cs = 0.3277228542;
    const std::array<double, 4> stress{0.0, 0.9, 1.8, 5.5};
    double sum = 0.0;
    for (int j = 1; j <= 4; ++j) {
        SCOPED_TRACE(testing::Message() << "node " << j);
        EXPECT_NEAR(s->locals.fhwa.unitFriction(j), cs * stress[j - 1], Tolerance(cs * stress[j - 1]));
        EXPECT_NEAR(s->nodes.nodeDepth(j), 0.9 * (j - 1), 1e-12);
        // The segment is 1 long along the pile: Q = (f(j-1) + f(j))/2 x 3.14159.
        if (j > 1) sum += cs * (stress[j - 2] + stress[j - 1]) / 2 * static_cast<double>(3.14159f);
        EXPECT_NEAR(s->locals.fhwa.cumulativeSideResistance(j), sum, Tolerance(sum));
    }
}

// A pile longer than the profile: the sand of the stress profile (0, 1),
// (1, 2) on sublayers of 1 ft, V = 1 and 30 degrees (c_s = 0.3277228542 per
// unit of stress as above), a pile 3 ft long.  The node at 3 ft lies below
// the last sublayer and holds its bottom value (stress 2), not a value
// extrapolated to stress 3; its limit and factor are the last sublayer's.
TEST(FhwaAccumulation, NodeBelowTheProfileHoldsTheLastSublayer) {
    auto s = NewState(kEnglish);
    s->pile.tipArea = 1.0;
    s->pile.length = 3.0;
    BuildProfile(*s, 1.0, 2.0, {{0, 2, kSand, 0, 30}});
    s->profile.verticalStress(1) = {0.0, 1.0};
    s->profile.verticalStress(2) = {1.0, 2.0};
    s->profile.frictionFactor(2) = 0.5;
    FhwaSideFriction(*s);
    constexpr double cs = 0.3277228542;
    EXPECT_NEAR(s->locals.fhwa.unitFriction(3), 2 * cs, Tolerance(2 * cs));
    EXPECT_NEAR(s->locals.fhwa.unitFriction(4), 2 * cs, Tolerance(2 * cs));
    // Q(2..4) = (0 + 1), (1 + 2), (2 + 2) x cs/2 x 3.14159; factored with
    // sublayers 2, 2 and 2 (the last one for nodes 3 and 4): 0.5 x (1 + 3 + 4).
    const double c = cs / 2 * static_cast<double>(3.14159f);
    EXPECT_NEAR(s->locals.fhwa.segmentForce(4), 4 * c, Tolerance(4 * c));
    EXPECT_NEAR(s->locals.fhwa.cumulativeSideResistance(4), 0.5 * 8 * c, Tolerance(4 * c));
}

// SI: the perimeter of a 300-mm pile is 3.14159 x 0.3 m.  Clay of 50 kPa with
// case 1 given, ratio 2 / 0.3 below 10, so alpha is 1.0:
// Q = (50 + 50) x 1/2 x 0.942477 = 47.123852 kN per segment.
TEST(FhwaAccumulation, SiPerimeterInMetres) {
    auto s = NewState(kSI);
    s->pile.length = 2.0;
    BuildProfile(*s, 1.0, 6.0, {{0, 6, kClay, 50.0, 0, 1}});
    FhwaSideFriction(*s);
    EXPECT_NEAR(s->locals.fhwa.segmentForce(2), 47.123852, 1e-5);
    EXPECT_NEAR(s->locals.fhwa.cumulativeSideResistance(3), 2 * 47.123852, 1e-5);
}

// An embedded length shorter than one increment: node 1 only.
TEST(FhwaAccumulation, ShortPileHasTheHeadNodeOnly) {
    auto s = NewState(kEnglish);
    s->pile.length = 0.5;
    BuildProfile(*s, 1.0, 2.0, {{0, 2, kClay, 1.0, 0, 1}});
    s->results.methodSideResistance(2, kFhwa) = -1.0;
    s->side.factoredCumulative(2) = -1.0;
    s->locals.fhwa.cumulativeSideResistance(2) = -1.0;
    FhwaSideFriction(*s);
    EXPECT_DOUBLE_EQ(s->locals.fhwa.unitFriction(1), 1.0);
    EXPECT_EQ(s->locals.fhwa.cumulativeSideResistance(1), 0.0);
    EXPECT_EQ(s->locals.fhwa.cumulativeSideResistance(2), -1.0);
    EXPECT_EQ(s->results.methodSideResistance(2, kFhwa), -1.0);
    EXPECT_EQ(s->side.factoredCumulative(2), -1.0);
}

}  // namespace
}  // namespace quarn
