// The friction angle from the blow count: every branch of the stress and
// blow-count rules, the curve and bound interpolation, and the bound.
#include "profile/blow_count.h"
#include "support/case_names.h"

#include <gtest/gtest.h>

namespace quarn {
namespace {

struct BlowCountCase {
    const char* what;
    double blowCount;
    double stressPsi;
    double expected;
};

class FrictionAngleFromBlowCountTest : public ::testing::TestWithParam<BlowCountCase> {};

TEST_P(FrictionAngleFromBlowCountTest, GivesTheRuleValueOrTheBound) {
    const BlowCountCase& c = GetParam();
    EXPECT_NEAR(FrictionAngleFromBlowCount(c.blowCount, c.stressPsi), c.expected, 1e-9) << c.what;
}

// b0 and b40 are the bounds at 0 and 40 psi; b = b0 + (s / 40)(b40 - b0).
INSTANTIATE_TEST_SUITE_P(
    Rules, FrictionAngleFromBlowCountTest,
    ::testing::Values(
        // c0(1) = 16 between 0 and 32; r = 16; b = b0 = 30 (held below N = 3).
        BlowCountCase{"low stress, loose: c0 between nodes", 1, 0, 16},
        // r = 16 + (10/20)(30 - 16) = 23; b = 30 + 0.25(25 - 30) = 28.75.
        BlowCountCase{"low stress, loose: blended towards 30", 1, 10, 23},
        // r = 32 > b = 30.
        BlowCountCase{"low stress, loose: capped at the 0-psi bound", 2, 0, 30},
        // c0(12) = 39.6, c20(12) = 32.8; r = 32.8; b0 = 35.5, b40 = 30.5, b = 33.
        BlowCountCase{"low stress, medium: the 20-psi curve at 20 psi", 12, 20, 32.8},
        // r = 39.6 + 0.5(32.8 - 39.6) = 36.2; b = 35.5 + 0.25(30.5 - 35.5) = 34.25.
        BlowCountCase{"low stress, medium: blended, capped", 12, 10, 34.25},
        // c20(30) = 39; r = 39 + 0.5(45 - 39) = 42; b = 40 + 0.25(35 - 40) = 38.75.
        BlowCountCase{"low stress, dense: blended towards 45, capped", 30, 10, 38.75},
        // r = c40(60) + 1.5(45 - 40) = 47.5; b = 43 + 0.25(38 - 43) = 41.75.
        BlowCountCase{"low stress, above 55 blows: capped", 60, 10, 41.75},
        // r = 50; b = b0(100) = 43 (held above N = 60).
        BlowCountCase{"low stress, 90 blows and more", 100, 0, 43},
        // r = 30; b0(6) = 33, b40(6) = 28, b = 33 + 0.55(28 - 33) = 30.25.
        BlowCountCase{"mid stress, up to 6 blows: 30", 6, 22, 30},
        // r = 30; b0(5) = 32.5, b40(5) = 27.5, b = 32.5 + 0.75(27.5 - 32.5) = 28.75.
        BlowCountCase{"mid stress, up to 6 blows: capped", 5, 30, 28.75},
        // r = 30 + 0.5(9 - 6) = 31.5; b0(9) = 34.5, b40(9) = 29.5, b = 34.5 - 21/8 = 31.875.
        BlowCountCase{"mid stress, 6 to 10 blows: rises half a degree a blow", 9, 21, 31.5},
        // r = 31; b0(8) = 34, b40(8) = 29, b = 34 + 0.625(29 - 34) = 30.875.
        BlowCountCase{"mid stress, 6 to 10 blows: capped", 8, 25, 30.875},
        // c20(10) = 32, c40(10) = 31; r = 32 + (1/20)(31 - 32) = 31.95; b = 35 - 2.625 = 32.375.
        BlowCountCase{"mid stress, 10 to 55 blows: 20- and 40-psi curves blended", 10, 21, 31.95},
        // r = 40 + 0.5(45 - 40) = 42.5; b = 43 + 0.75(38 - 43) = 39.25.
        BlowCountCase{"mid stress, 55 to 90 blows: capped", 60, 30, 39.25},
        // r = 50; b = 39.25.
        BlowCountCase{"mid stress, 90 blows", 90, 30, 39.25},
        BlowCountCase{"mid stress, 100 blows", 100, 30, 39.25},
        // r = c40(20) = 34; b = b40(20) = 32.5.
        BlowCountCase{"high stress: the 40-psi curve, capped", 20, 45, 32.5},
        // No raw value: b40(5) = 27 + (1/6)(30 - 27) = 27.5.
        BlowCountCase{"high stress, loose: the bound alone", 5, 45, 27.5},
        BlowCountCase{"high stress, 10 blows: the bound alone", 10, 40, 30},
        BlowCountCase{"high stress, 90 blows: the bound alone", 90, 50, 38},
        // At 20 psi both sides give 31: c0(8) = 37, c20(8) = 31 below; 30 + 0.5 x 2 above.
        BlowCountCase{"the two rules meet at 20 psi", 8, 20, 31},
        BlowCountCase{"just above 20 psi", 8, 20.000001, 31}),
    testing::NamedBy(&BlowCountCase::what));

}  // namespace
}  // namespace quarn
