// Unit end bearing: the default bearing factor, each slot's sand rule and
// cap, the clay rule with its cone replacements, and slot 9.
#include "methods/end_bearing.h"

#include <cmath>
#include <gtest/gtest.h>

#include "methods/profile_fixture.h"

namespace quarn {
namespace {

// Agreement to a fraction of the value (of 1 for values below 1): the
// constants are single-precision values and hand values carry six digits.
void ExpectPair(const TopBottom& actual, TopBottom expected, double relative) {
    EXPECT_NEAR(actual.top, expected.top, relative * std::fmax(1.0, std::fabs(expected.top)));
    EXPECT_NEAR(actual.bottom, expected.bottom, relative * std::fmax(1.0, std::fabs(expected.bottom)));
}

// One sand sublayer with the given stresses and bearing factor under slot s.
std::unique_ptr<AnalysisState> OneSand(UnitSystem units, int slot, double phi, double nq, TopBottom stress) {
    auto state = testing::MakeProfile(units, 1, 1.0, 1.0);
    state->run.resultSlot = slot;
    state->pile.outsideDiameter = units == UnitSystem::English ? 12.0 : 1000.0;
    state->profile.frictionAngle(1) = phi;
    state->profile.bearingFactor(1) = nq;
    state->profile.verticalStress(1) = stress;
    state->profile.usaceStress(1) = stress;
    return state;
}

TEST(UnitEndBearing, WritesTheDefaultBearingFactorIntoSandOnly) {
    auto state = testing::MakeProfile(UnitSystem::English, 4, 1.0, 1.0);
    state->run.resultSlot = Slot(ResultSlot::Api);
    const double phi[] = {30.0, 18.0, 30.0, 30.0};
    const double nq[] = {0.0, 0.0, 25.0, 0.0};
    for (int j = 1; j <= 4; ++j) {
        state->profile.frictionAngle(j) = phi[j - 1];
        state->profile.bearingFactor(j) = nq[j - 1];
    }
    state->profile.soilType(4) = kClay;
    UnitEndBearing(*state);
    EXPECT_DOUBLE_EQ(state->profile.bearingFactor(1), 20.0);  // Nq at 30 - 5 = 25 degrees
    EXPECT_DOUBLE_EQ(state->profile.bearingFactor(2), 8.0);   // 13 degrees: held at the first point
    EXPECT_DOUBLE_EQ(state->profile.bearingFactor(3), 25.0);  // the user's value stays
    EXPECT_DOUBLE_EQ(state->profile.bearingFactor(4), 0.0);   // clay: untouched
}

struct ApiCase {
    const char* name;
    UnitSystem units;
    int slot;
    double nq;
    TopBottom stress;
    double qmax;
    TopBottom expected;
};

class ApiSandBearing : public ::testing::TestWithParam<ApiCase> {};

TEST_P(ApiSandBearing, IsNqTimesStressUnderTheLimit) {
    const ApiCase& c = GetParam();
    SCOPED_TRACE(c.name);
    auto state = OneSand(c.units, c.slot, 35.0, c.nq, c.stress);
    state->profile.maxUnitBearing(1) = c.qmax;
    UnitEndBearing(*state);
    ExpectPair(state->capacity.endBearingPair(1), c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, ApiSandBearing,
    ::testing::Values(
        // Nq 30: limit half way 100 .. 200 = 150 ksf, or 4800 .. 9600 = 7200 kPa.
        ApiCase{"english", UnitSystem::English, 4, 30.0, {4.0, 6.0}, kNoLimit, {120.0, 150.0}},
        ApiCase{"lambda slot", UnitSystem::English, 3, 30.0, {4.0, 6.0}, kNoLimit, {120.0, 150.0}},
        ApiCase{"si", UnitSystem::SI, 4, 30.0, {200.0, 300.0}, kNoLimit, {6000.0, 7200.0}},
        // Held at the ends of the limit table: Nq 5 -> 40 ksf, Nq 60 -> 12000 kPa.
        ApiCase{"below Nq 8", UnitSystem::English, 4, 5.0, {4.0, 10.0}, kNoLimit, {20.0, 40.0}},
        ApiCase{"above Nq 50", UnitSystem::SI, 4, 60.0, {100.0, 300.0}, kNoLimit, {6000.0, 12000.0}},
        // A user limit replaces the table, however small.
        ApiCase{"user limit", UnitSystem::English, 4, 30.0, {1.0, 6.0}, 50.0, {30.0, 50.0}},
        ApiCase{"tiny limit", UnitSystem::English, 3, 30.0, {1.0, 6.0}, 0.0005, {0.0005, 0.0005}}));

struct FhwaCase {
    const char* name;
    UnitSystem units;
    double length;
    TopBottom stress;
    double qmax;
    TopBottom expected;
};

class FhwaSandBearing : public ::testing::TestWithParam<FhwaCase> {};

// Phi 35 and D = 1 ft (12 in) or 1 m (1000 mm): N'q = 64.
TEST_P(FhwaSandBearing, IsAlphaTNqPrimeStressUnderTheLimit) {
    const FhwaCase& c = GetParam();
    SCOPED_TRACE(c.name);
    auto state = OneSand(c.units, 1, 35.0, 0.0, c.stress);
    state->pile.length = c.length;
    state->profile.maxUnitBearing(1) = c.qmax;
    UnitEndBearing(*state);
    ExpectPair(state->capacity.endBearingPair(1), c.expected, 1e-6);
    EXPECT_DOUBLE_EQ(state->profile.bearingFactor(1), 40.0);  // Nq at 30 degrees, not alpha-t N'q
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FhwaSandBearing,
    ::testing::Values(
        // L/D 30: 0.67 x 64 = 42.88; limit 2 x 53.8 = 107.6 ksf.
        FhwaCase{"english", UnitSystem::English, 30.0, {1.0, 3.0}, kNoLimit, {42.88, 107.6}},
        // SI: 4288 and 6432 kPa under 2 x 47.88 x 53.8 = 5151.888.
        FhwaCase{"si", UnitSystem::SI, 30.0, {100.0, 150.0}, kNoLimit, {4288.0, 5151.888}},
        // L/D 25: alpha-t half way 0.68 .. 0.67 = 0.675, x 64 = 43.2.
        FhwaCase{"L/D 25", UnitSystem::English, 25.0, {1.0, 2.0}, kNoLimit, {43.2, 86.4}},
        // L/D 10 uses the first column alone: 0.68 x 64 = 43.52.
        FhwaCase{"L/D 10", UnitSystem::English, 10.0, {1.0, 2.0}, kNoLimit, {43.52, 87.04}},
        // A user limit below the table's governs.
        FhwaCase{"user limit", UnitSystem::English, 30.0, {1.0, 3.0}, 50.0, {42.88, 50.0}}));

// The USACE walk: 30 sublayers of 1 ft, stress 0.1 x depth (both tables),
// D = 1.2 ft (14.4 in), so that 10, 15 and 20 D + 1 are 13, 19 and 25 ft.
struct UsaceCase {
    const char* name;
    double phi;
    int option;
    double criticalDepth;
    int sublayer;
    TopBottom expected;
};

class UsaceSandBearing : public ::testing::TestWithParam<UsaceCase> {};

TEST_P(UsaceSandBearing, CapsAtTheCriticalStress) {
    const UsaceCase& c = GetParam();
    SCOPED_TRACE(c.name);
    auto state = testing::MakeProfile(UnitSystem::English, 30, 1.0, 20.0);
    state->run.resultSlot = Slot(ResultSlot::Usace);
    state->pile.outsideDiameter = 14.4;
    testing::SetLinearStress(*state, 0.1);
    for (int j = 1; j <= 30; ++j) state->profile.frictionAngle(j) = c.phi;
    state->options.usaceCriticalDepthOption = c.option;
    state->options.usaceCriticalDepth = c.criticalDepth;
    UnitEndBearing(*state);
    ExpectPair(state->capacity.endBearingPair(c.sublayer), c.expected, 1e-9);
}

// Nq 23 at phi 30, 49.5 at phi 35, 62 at phi 37.
INSTANTIATE_TEST_SUITE_P(
    Walks, UsaceSandBearing,
    ::testing::Values(
        // Top at 13 is not below 13: no critical stress yet.
        UsaceCase{"above c10", 30.0, 0, 0.0, 14, {23 * 1.3, 23 * 1.4}},
        // Top 14 sets F = 1.5, its own bottom stress: not greater, uncapped.
        UsaceCase{"first below c10", 30.0, 0, 0.0, 15, {23 * 1.4, 23 * 1.5}},
        // Every deeper sublayer takes Nq x 1.5 at both ends.
        UsaceCase{"below c10", 30.0, 0, 0.0, 16, {23 * 1.5, 23 * 1.5}},
        UsaceCase{"deep", 30.0, 0, 0.0, 30, {23 * 1.5, 23 * 1.5}},
        // Option 2 at 5 ft: top 6 sets F = 0.7; the next takes 23 x 0.7.
        UsaceCase{"user depth", 30.0, 2, 5.0, 8, {23 * 0.7, 23 * 0.7}},
        UsaceCase{"stress option", 30.0, 1, 5.0, 8, {23 * 0.7, 23 * 0.7}},
        // Option 1 with no depth found (0): no cap at all.
        UsaceCase{"stress option none found", 30.0, 1, 0.0, 16, {23 * 1.5, 23 * 1.6}},
        // Phi 35 below 19: top 20 sets F15 = 2.1; the next sublayer 49.5 x 2.1.
        UsaceCase{"medium dense", 35.0, 0, 0.0, 22, {49.5 * 2.1, 49.5 * 2.1}},
        // Phi 37 sets no F15, so between 19 and 25 the stress F is 0: no cap.
        UsaceCase{"dense above c20", 37.0, 0, 0.0, 23, {62 * 2.2, 62 * 2.3}},
        // Below 25: top 26 sets F20 = 2.7; the next sublayer 62 x 2.7.
        UsaceCase{"dense below c20", 37.0, 0, 0.0, 28, {62 * 2.7, 62 * 2.7}}));

// Regression: SI added 1 m instead of 1 ft (0.3048 m) to the critical depths.
// Sublayers of 1 m, stress 0.1 x depth, D = 0.3 m: c10 = 3 + 0.3048 m.  Top 3
// is above it; top 4 sets F = 0.5; the sublayer below takes 23 x 0.5.
TEST(UsaceSandBearing, SiCriticalDepthsAddOneFoot) {
    auto state = testing::MakeProfile(UnitSystem::SI, 10, 1.0, 8.0);
    state->run.resultSlot = Slot(ResultSlot::Usace);
    state->pile.outsideDiameter = 300.0;
    testing::SetLinearStress(*state, 0.1);
    for (int j = 1; j <= 10; ++j) state->profile.frictionAngle(j) = 30.0;
    UnitEndBearing(*state);
    ExpectPair(state->capacity.endBearingPair(4), {23 * 0.3, 23 * 0.4}, 1e-9);
    ExpectPair(state->capacity.endBearingPair(5), {23 * 0.4, 23 * 0.5}, 1e-9);
    ExpectPair(state->capacity.endBearingPair(6), {23 * 0.5, 23 * 0.5}, 1e-9);
}

TEST(UsaceSandBearing, CapsOnlyWithALimitAbove0p001) {
    for (double qmax : {0.0005, 10.0}) {
        auto state = OneSand(UnitSystem::English, 2, 30.0, 0.0, {0.2, 0.6});
        state->profile.maxUnitBearing(1) = qmax;
        UnitEndBearing(*state);
        // 23 x 0.2 = 4.6 and 23 x 0.6 = 13.8; a limit of 10 caps the bottom.
        const TopBottom expected = qmax > 0.001 ? TopBottom{4.6, 10.0} : TopBottom{4.6, 13.8};
        ExpectPair(state->capacity.endBearingPair(1), expected, 1e-9);
    }
}

// The cone rules on one sand sublayer with its own cone resistance.
struct ConeCase {
    const char* name;
    UnitSystem units;
    int slot;
    double outsideDiameter;
    double tipInsideDiameter;
    int plugOption;
    double ownCone;  // psf / kPa
    TopBottom stress;
    double qmax;
    TopBottom expected;
};

class ConeSandBearing : public ::testing::TestWithParam<ConeCase> {};

TEST_P(ConeSandBearing, FollowsTheMethodsRule) {
    const ConeCase& c = GetParam();
    SCOPED_TRACE(c.name);
    auto state = OneSand(c.units, c.slot, 35.0, 0.0, c.stress);
    state->pile.outsideDiameter = c.outsideDiameter;
    state->pile.tipInsideDiameter = c.tipInsideDiameter;
    state->options.plugOption = c.plugOption;
    state->profile.coneResistance(1) = c.ownCone;
    state->profile.maxUnitBearing(1) = c.qmax;
    UnitEndBearing(*state);
    ExpectPair(state->capacity.endBearingPair(1), c.expected, 1e-6);
}

constexpr double kPa = 2.1168f;

INSTANTIATE_TEST_SUITE_P(
    Slots, ConeSandBearing,
    ::testing::Values(
        // NGI, qc 100 ksf, stress pa at the bottom: Dr = 0.4 ln(100 / (22 x
        // 2.1168)) = 0.30568; closed 0.8 x 100 / (1 + Dr^2) = 73.1632, open
        // 0.7 x 100 / (1 + 3 Dr^2) = 54.6731.  No stress at the top: 0.
        ConeCase{"ngi closed", UnitSystem::English, 5, 12.0, 0.0, 0, 100000.0, {0.0, kPa}, kNoLimit, {0.0, 73.1632}},
        ConeCase{"ngi open", UnitSystem::English, 5, 12.0, 11.0, 0, 100000.0, {0.0, kPa}, kNoLimit, {0.0, 54.6731}},
        ConeCase{"ngi capped", UnitSystem::English, 5, 12.0, 0.0, 0, 100000.0, {0.0, kPa}, 60.0, {0.0, 60.0}},
        // SI, qc 10000, stress 100: Dr = 0.4 ln(10000 / 2200) = 0.605651;
        // closed 8000 / 1.366813 = 5853.03.
        ConeCase{"ngi si", UnitSystem::SI, 5, 1000.0, 0.0, 0, 10000.0, {100.0, 100.0}, kNoLimit, {5853.03, 5853.03}},
        // ICP at 360 mm (log10(10) = 1): closed 0.5 qc, open 0.25 qc, open
        // forced unplugged qc.  English 14.173228 in is 360 mm.
        ConeCase{"icp closed", UnitSystem::SI, 6, 360.0, 0.0, 0, 10000.0, {1.0, 2.0}, kNoLimit, {5000.0, 5000.0}},
        ConeCase{"icp open", UnitSystem::SI, 6, 360.0, 300.0, 0, 10000.0, {1.0, 2.0}, kNoLimit, {2500.0, 2500.0}},
        ConeCase{"icp unplugged", UnitSystem::SI, 6, 360.0, 300.0, 2, 10000.0, {1.0, 2.0}, kNoLimit, {10000.0, 10000.0}},
        ConeCase{"icp english", UnitSystem::English, 6, 360.0 / 25.4, 0.0, 0, 100000.0, {1.0, 2.0}, kNoLimit, {50.0, 50.0}},
        // 1200 mm: closed 1 - 0.5 log10(33.33) = 0.2386, raised to 0.3; open
        // 0.1193, raised to 0.15.
        ConeCase{"icp large closed", UnitSystem::SI, 6, 1200.0, 0.0, 0, 10000.0, {1.0, 2.0}, kNoLimit, {3000.0, 3000.0}},
        ConeCase{"icp large open", UnitSystem::SI, 6, 1200.0, 1100.0, 0, 10000.0, {1.0, 2.0}, kNoLimit, {1500.0, 1500.0}},
        ConeCase{"icp capped", UnitSystem::SI, 6, 360.0, 0.0, 0, 10000.0, {1.0, 2.0}, 4000.0, {4000.0, 4000.0}},
        // Fugro: OD 1000, Di 600: Ar = 0.64, Ar^0.25 = 0.894427; 8.5 x 100 x
        // sqrt(100) x 0.894427 = 7602.63; closed 8500.
        ConeCase{"fugro open", UnitSystem::SI, 7, 1000.0, 600.0, 0, 10000.0, {1.0, 2.0}, kNoLimit, {7602.63, 7602.63}},
        ConeCase{"fugro closed", UnitSystem::SI, 7, 1000.0, 0.0, 0, 10000.0, {1.0, 2.0}, kNoLimit, {8500.0, 8500.0}},
        // English: 8.5 x 2.1168 x sqrt(100 / 2.1168) x 1 = 8.5 x sqrt(211.68) = 8.5 x 14.549227 = 123.6684.
        ConeCase{"fugro english", UnitSystem::English, 7, 12.0, 0.0, 0, 100000.0, {1.0, 2.0}, kNoLimit, {123.6684, 123.6684}},
        ConeCase{"fugro tiny limit", UnitSystem::SI, 7, 1000.0, 0.0, 0, 10000.0, {1.0, 2.0}, 0.0005, {8500.0, 8500.0}},
        // UWA: Di 750 mm = 0.75 m, FFR = 0.5^0.2 = 0.870551, Ar = 1 - FFR x
        // 0.5625 = 0.510315, q0 = (0.15 + 0.45 x 0.510315) qc = 0.379642 qc.
        ConeCase{"uwa open", UnitSystem::SI, 8, 1000.0, 750.0, 0, 10000.0, {1.0, 2.0}, kNoLimit, {3796.42, 3796.42}},
        // English 29.527559 in is 750 mm: the same ratio.
        ConeCase{"uwa english", UnitSystem::English, 8, 1000.0 / 25.4, 750.0 / 25.4, 0, 100000.0, {1.0, 2.0}, kNoLimit,
                 {37.9642, 37.9642}},
        // Closed: FFR 0, Ar 1, q0 = 0.6 qc.
        ConeCase{"uwa closed", UnitSystem::SI, 8, 1000.0, 0.0, 0, 10000.0, {1.0, 2.0}, kNoLimit, {6000.0, 6000.0}},
        // OD 1600, Di 1500: FFR 1, Ar = 1 - 0.878906 = 0.121094, q0 = 0.204492 qc,
        // above the open floor 0.15 qc, below the plugged floor 0.3 qc.
        ConeCase{"uwa thin open", UnitSystem::SI, 8, 1600.0, 1500.0, 0, 10000.0, {1.0, 2.0}, kNoLimit, {2044.92, 2044.92}},
        ConeCase{"uwa thin plugged", UnitSystem::SI, 8, 1600.0, 1500.0, 1, 10000.0, {1.0, 2.0}, kNoLimit, {3000.0, 3000.0}}));

// The clay rule: 9 su = 9 ksf, qc from a blow count of 2 without cone data:
// 2.8 x 2.1168 x 2 = 11.85408 ksf.
struct ClayCase {
    const char* name;
    int slot;
    double tipInsideDiameter;
    int clayOption;
    int plugOption;
    double expected;
};

class ClayBearing : public ::testing::TestWithParam<ClayCase> {};

TEST_P(ClayBearing, IsNineSuOrTheConeReplacement) {
    const ClayCase& c = GetParam();
    SCOPED_TRACE(c.name);
    auto state = testing::MakeProfile(UnitSystem::English, 1, 1.0, 1.0);
    state->run.resultSlot = c.slot;
    state->pile.outsideDiameter = 12.0;
    state->pile.tipInsideDiameter = c.tipInsideDiameter;
    state->options.icpClayOption = c.clayOption;
    state->options.plugOption = c.plugOption;
    state->profile.soilType(1) = kClay;
    state->profile.shearStrength(1) = 1.0;
    state->profile.blowCount(1) = 2.0;
    UnitEndBearing(*state);
    ExpectPair(state->capacity.endBearingPair(1), {c.expected, c.expected}, 1e-5);
}

constexpr double kQc = 11.85408;

INSTANTIATE_TEST_SUITE_P(
    Rules, ClayBearing,
    ::testing::Values(
        ClayCase{"fhwa", 1, 0.0, 1, 0, 9.0}, ClayCase{"ngi", 5, 0.0, 1, 1, 9.0},
        ClayCase{"user units", 9, 0.0, 1, 1, 9.0},
        ClayCase{"closed drained", 6, 0.0, 1, 0, 1.3 * kQc}, ClayCase{"closed undrained", 7, 0.0, 0, 2, 0.8 * kQc},
        // Forced plugged wins over the closed tip: 0.65 qc, not 1.3 qc.
        ClayCase{"closed plugged drained", 6, 0.0, 1, 1, 0.65 * kQc},
        ClayCase{"open plugged undrained", 8, 11.0, 0, 1, 0.4 * kQc},
        ClayCase{"open unplugged drained", 8, 11.0, 1, 2, 1.6 * kQc},
        ClayCase{"open unplugged undrained", 7, 11.0, 0, 2, 1.0 * kQc},
        ClayCase{"open computed plug", 6, 11.0, 1, 0, 9.0},
        // The closed test here is Di below 1e-6.
        ClayCase{"nearly closed", 6, 5e-7, 1, 0, 1.3 * kQc}, ClayCase{"just open", 6, 2e-6, 1, 0, 9.0},
        ClayCase{"other clay option", 6, 0.0, 2, 1, 9.0}));

TEST(ClayBearing, SiltFollowsClayAndTypeZeroFollowsSand) {
    auto state = testing::MakeProfile(UnitSystem::English, 2, 1.0, 1.0);
    state->run.resultSlot = Slot(ResultSlot::Api);
    state->profile.soilType(1) = kSilt;
    state->profile.shearStrength(1) = 1.0;
    state->profile.maxUnitBearing(1) = 5.0;  // caps the clay rule
    state->profile.soilType(2) = 0.0;
    state->profile.bearingFactor(2) = 20.0;
    state->profile.verticalStress(2) = {1.0, 2.0};
    UnitEndBearing(*state);
    ExpectPair(state->capacity.endBearingPair(1), {5.0, 5.0}, 1e-12);
    ExpectPair(state->capacity.endBearingPair(2), {20.0, 40.0}, 1e-12);
}

TEST(UnitEndBearing, UserUnitsWriteZeroInSand) {
    auto state = OneSand(UnitSystem::English, 9, 35.0, 20.0, {1.0, 2.0});
    state->capacity.endBearingPair(1) = {7.0, 7.0};  // left by an earlier slot
    UnitEndBearing(*state);
    ExpectPair(state->capacity.endBearingPair(1), {0.0, 0.0}, 0.0);
}

}  // namespace
}  // namespace quarn
