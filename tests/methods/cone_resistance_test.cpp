// The cone-resistance look-up and the cone resistance of a sublayer from its
// own value, the cone table or its blow count.
#include "methods/cone_resistance.h"

#include <gtest/gtest.h>

#include "methods/profile_fixture.h"
#include "support/case_names.h"

namespace quarn {
namespace {

// Rows at 2, 4 and 8 (ft or m) with 1000, 3000 and 5000 (psf or kPa).
void FillConeTable(AnalysisState& state) {
    state.cone.count = 3;
    const double depth[] = {2.0, 4.0, 8.0};
    const double qc[] = {1000.0, 3000.0, 5000.0};
    for (int k = 1; k <= 3; ++k) {
        state.cone.depth(k) = depth[k - 1];
        state.cone.coneResistance(k) = qc[k - 1];
    }
}

struct LookUpCase {
    double depth;
    double expected;
};

class ConeTableLookUp : public ::testing::TestWithParam<LookUpCase> {};

TEST_P(ConeTableLookUp, InterpolatesAndHoldsTheEndRows) {
    auto state = testing::MakeProfile(UnitSystem::English, 1, 1.0, 1.0);
    FillConeTable(*state);
    EXPECT_DOUBLE_EQ(ConeResistanceAt(*state, GetParam().depth), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Depths, ConeTableLookUp,
    ::testing::Values(LookUpCase{0.0, 1000.0},    // above the first row
                      LookUpCase{2.0, 1000.0},    // on the first row
                      LookUpCase{3.0, 2000.0},    // half way 1000 .. 3000
                      LookUpCase{4.0, 3000.0},    // on a row
                      LookUpCase{5.0, 3500.0},    // a quarter of 3000 .. 5000
                      LookUpCase{8.0, 5000.0},    // on the last row
                      LookUpCase{12.0, 5000.0}),  // below the last row
    [](const auto& info) {
        const auto& p = info.param;
        return testing::NameOf("depth", p.depth);
    });

TEST(ConeTableLookUp, GivesZeroWithoutATable) {
    auto state = testing::MakeProfile(UnitSystem::SI, 1, 1.0, 1.0);
    EXPECT_EQ(ConeResistanceAt(*state, 0.0), 0.0);
    EXPECT_EQ(ConeResistanceAt(*state, 5.0), 0.0);
}

struct SublayerConeCase {
    const char* name;
    UnitSystem units;
    double ownValue;      // psf / kPa
    int tableCount;       // 3: the table above; 0: none; -1: a negative count
    double blowCount;
    double referencePressure;
    double expected;      // ksf / kPa
};

class SublayerCone : public ::testing::TestWithParam<SublayerConeCase> {};

// Sublayer 2 of 1 ft (1 m) sublayers: its top lies at 3, half way between
// the table's rows at 2 and 4.
TEST_P(SublayerCone, TakesOwnValueThenTableThenBlowCount) {
    const SublayerConeCase& c = GetParam();
    SCOPED_TRACE(c.name);
    auto state = testing::MakeProfile(c.units, 4, 1.0, 3.0);
    state->profile.top(2) = 3.0;
    state->profile.coneResistance(2) = c.ownValue;
    state->profile.blowCount(2) = c.blowCount;
    if (c.tableCount == 3) FillConeTable(*state);
    if (c.tableCount < 0) state->cone.count = c.tableCount;
    EXPECT_NEAR(SandConeResistance(*state, 2, c.referencePressure), c.expected, 1e-9 * (1.0 + c.expected));
}

constexpr double kSidePa = 2.0885546f;
constexpr double kEndPa = 2.1168f;
constexpr double kWidened2p8 = 2.8f;

INSTANTIATE_TEST_SUITE_P(
    Sources, SublayerCone,
    ::testing::Values(
        // 20000 psf of its own is 20 ksf, table or no table.
        SublayerConeCase{"own english", UnitSystem::English, 20000.0, 0, 10.0, kSidePa, 20.0},
        SublayerConeCase{"own over table", UnitSystem::English, 20000.0, 3, 10.0, kSidePa, 20.0},
        SublayerConeCase{"own si", UnitSystem::SI, 20000.0, 3, 10.0, 100.0, 20000.0},
        // Own value just at the threshold 1e-5 psf counts: 1e-8 ksf.
        SublayerConeCase{"own threshold", UnitSystem::English, 1e-5f, 3, 10.0, kSidePa, 1e-5f / 1000.0f},
        // Below it the table at the top (3): 2000 psf = 2 ksf; 2000 kPa.
        SublayerConeCase{"table english", UnitSystem::English, 5e-6, 3, 10.0, kSidePa, 2.0},
        SublayerConeCase{"table si", UnitSystem::SI, 0.0, 3, 10.0, 100.0, 2000.0},
        // No table: 2.8 x pa x N, pa as the caller gives it.
        // English side rules: 2.8 x 2.0885546 = 5.847952838 ksf per blow.
        SublayerConeCase{"blows side", UnitSystem::English, 0.0, 0, 10.0, kSidePa, 58.47952838},
        // English end bearing: 2.8 x 2.1168 x 2 = 11.85408 ksf, formed from
        // the single-precision constants in double precision.
        SublayerConeCase{"blows end", UnitSystem::English, 0.0, 0, 2.0, kEndPa, kWidened2p8 * kEndPa * 2.0},
        // SI: 2.8 x 100 = 279.9999952 kPa per blow.
        SublayerConeCase{"blows si", UnitSystem::SI, 0.0, 0, 10.0, 100.0, 2799.999952316284},
        SublayerConeCase{"no data", UnitSystem::SI, 0.0, 0, 0.0, 100.0, 0.0},
        // A negative table count is neither a table nor "no table": the
        // sublayer keeps its own (small) value, not the blow-count estimate.
        SublayerConeCase{"negative count", UnitSystem::SI, 0.0, -1, 10.0, 100.0, 0.0}),
    testing::NamedBy(&SublayerConeCase::name));

}  // namespace
}  // namespace quarn
