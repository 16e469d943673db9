// The bearing-factor tables: points, interpolation between them, and the
// values held outside them.
#include "methods/bearing_factors.h"

#include <cmath>
#include <gtest/gtest.h>

#include "methods/clamped_lookup.h"
#include "support/case_names.h"

namespace quarn {
namespace {

// The tables hold single-precision values, so expectations written in
// decimals agree to about 1e-7 of the value.
void ExpectClose(double actual, double expected) {
    EXPECT_NEAR(actual, expected, 1e-6 * std::fmax(1.0, std::fabs(expected)));
}

struct FactorCase {
    const char* table;
    double (*factor)(double);
    double angle;
    double expected;
};

class FactorTable : public ::testing::TestWithParam<FactorCase> {};

TEST_P(FactorTable, LooksUpClampedAndLinear) {
    const FactorCase& c = GetParam();
    SCOPED_TRACE(c.table);
    ExpectClose(c.factor(c.angle), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    AllFourTables, FactorTable,
    ::testing::Values(
        // API Nq: 15..35 degrees -> 8, 12, 20, 40, 50.
        FactorCase{"api below", ApiNqFactor, 10.0, 8.0},
        FactorCase{"api first point", ApiNqFactor, 15.0, 8.0},
        FactorCase{"api 22.5", ApiNqFactor, 22.5, 16.0},  // half way 12 .. 20
        FactorCase{"api point 25", ApiNqFactor, 25.0, 20.0},
        FactorCase{"api 32", ApiNqFactor, 32.0, 44.0},    // 40 + 2/5 x 10
        FactorCase{"api above", ApiNqFactor, 40.0, 50.0},
        // USACE Nq: 1 at or below 0 degrees, 415.1 at 50 and above.
        FactorCase{"usace negative", UsaceNq, -5.0, 1.0},
        FactorCase{"usace 0", UsaceNq, 0.0, 1.0},
        FactorCase{"usace 31", UsaceNq, 31.0, 26.5},      // half way 23 .. 30
        FactorCase{"usace 35", UsaceNq, 35.0, 49.5},      // 30 + 3/4 x 26
        FactorCase{"usace 38.5", UsaceNq, 38.5, 73.5},    // half way 68 .. 79
        FactorCase{"usace 50", UsaceNq, 50.0, 415.1},
        FactorCase{"usace above", UsaceNq, 60.0, 415.1},
        // Nordlund N'q: 15 .. 45 degrees.
        FactorCase{"nq' below", FhwaNqPrime, 10.0, 4.8},
        FactorCase{"nq' 31.25", FhwaNqPrime, 31.25, 36.5},  // half way 30 .. 43
        FactorCase{"nq' 35", FhwaNqPrime, 35.0, 64.0},
        FactorCase{"nq' above", FhwaNqPrime, 50.0, 475.0},
        // Nordlund limiting end bearing (tsf): 30 .. 43.75 degrees.
        FactorCase{"limit below", FhwaTipLimit, 20.0, 6.66},
        FactorCase{"limit 34.375", FhwaTipLimit, 34.375, 43.15},  // half way 32.5 .. 53.8
        FactorCase{"limit 35", FhwaTipLimit, 35.0, 53.8},
        FactorCase{"limit above", FhwaTipLimit, 50.0, 368.8}),
    testing::NamedBy(&FactorCase::table));

struct AlphaTCase {
    double angle;
    double lengthOverDiameter;
    double expected;
};

class AlphaTTable : public ::testing::TestWithParam<AlphaTCase> {};

TEST_P(AlphaTTable, LooksUpBilinearAndClamped) {
    const AlphaTCase& c = GetParam();
    ExpectClose(AlphaT(c.angle, c.lengthOverDiameter), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, AlphaTTable,
    ::testing::Values(
        AlphaTCase{35.0, 30.0, 0.67},      // a point of the middle column
        AlphaTCase{35.0, 25.0, 0.675},     // half way 0.68 .. 0.67
        AlphaTCase{35.0, 10.0, 0.68},      // L/D below 20: the first column alone
        AlphaTCase{35.0, 60.0, 0.66},      // L/D above 45: the last column alone
        AlphaTCase{21.5, 20.0, 0.3955},    // half way 0.375 .. 0.416
        // Half way in both: column 30 gives (0.389 + 0.4) / 2 = 0.3945,
        // column 45 (0.318 + 0.4) / 2 = 0.359, and half way between them 0.37675.
        AlphaTCase{26.25, 37.5, 0.37675},
        AlphaTCase{15.0, 20.0, 0.365},     // angle below 20: the first row
        AlphaTCase{50.0, 45.0, 0.8}),     // angle above 45: the last row
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf("angle", p.angle, "L over D", p.lengthOverDiameter);
    });

TEST(ClampedLookUp, ServesOneBasedTablesOfAnyCount) {
    // Only the first `count` points count: the look-up holds the value of
    // point 2 above it, never reading point 3.
    const auto x = [](int k) { return k == 3 ? 1e9 : 10.0 * k; };
    const auto y = [](int k) { return k == 3 ? -1.0 : 100.0 * k; };
    EXPECT_DOUBLE_EQ(ClampedLookUp(2, x, y, 15.0), 150.0);
    EXPECT_DOUBLE_EQ(ClampedLookUp(2, x, y, 25.0), 200.0);
    EXPECT_DOUBLE_EQ(ClampedLookUp(1, x, y, 25.0), 100.0);
}

}  // namespace
}  // namespace quarn
