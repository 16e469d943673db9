// The Revised Lambda method: the coefficient lambda, the strength term per
// sublayer with the zero-friction length, and the walk down the nodes with the
// unit friction from the increase of the total, the cap, the repeat rule,
// tension, the factored sums and the method column.
#include "methods/lambda_method.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>

#include "state/input_error.h"

namespace quarn {
namespace {

constexpr double kTol = 1e-5;

TEST(LambdaCoefficient, FollowsTheLineOfTheStrengthRatioWithAFloor) {
    struct Row {
        std::string what;
        double pi2;
        double cm;
        double sm;
        double lambda;
    };
    const double e = 2.718281828459045;
    const Row rows[] = {
        {"no strength", 0.0, 0.0, 1.0, 0.0},
        {"ratio 0.3: 0.178 - 0.016 ln e", e, 0.3, 1.0, 0.162},
        {"ratio 0.5: 0.232 - 0.032 ln e", e, 0.5, 1.0, 0.200},
        {"ratio exactly at the switch takes the 0.232 line", e, static_cast<double>(0.4f), 1.0, 0.200},
        {"zero mean stress takes the 0.232 line", e, 0.5, 0.0, 0.200},
        {"pi2 below 1 raises lambda: 0.232 + 0.032", 1.0 / e, 0.5, 1.0, 0.264},
        {"0.178 - 0.016 x 3 = 0.130 floored", e * e * e, 0.3, 1.0, 0.14},
        {"0.232 - 0.032 x 3 = 0.136 floored", e * e * e, 0.5, 1.0, 0.14},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(LambdaCoefficient(row.pi2, row.cm, row.sm), row.lambda, kTol) << row.what;
    }
}

struct Sublayer {
    double type = kClay;
    double shearStrength = 0.5;
    TopBottom stress{};
    double maxUnitFriction = kNoLimit;
    double frictionFactor = 1.0;
};

// A vertical 12 in pile 2 ft long on 1 ft sublayers: nodes at 0, 1 and 2.  The
// tip area of 1/144 ft2 is 1 in2 and E = 376990.8 psi makes pi2 = Z^2 cm
// (3141.59 x 12 / (1 x 376990.8 x 0.1) = 1).  Perimeter P = 3.14159 ft.
std::unique_ptr<AnalysisState> MakeState(const std::array<Sublayer, 3>& rows) {
    auto state = std::make_unique<AnalysisState>();
    state->units.unitSystem = static_cast<int>(UnitSystem::English);
    PileGeometry& pile = state->pile;
    pile.outsideDiameter = 12.0;
    pile.tipArea = 1.0 / 144.0;
    pile.modulus = 376990.8;
    pile.length = 2.0;
    pile.lengthIncrement = 1.0;
    pile.verticalIncrement = 1.0;
    SegmentProfile& p = state->profile;
    p.segmentCount = 3;
    for (int i = 1; i <= 3; ++i) {
        const Sublayer& row = rows[i - 1];
        p.top(i) = i - 1.0;
        p.bottom(i) = i;
        p.sublayerThickness(i) = 1.0;
        p.soilType(i) = row.type;
        p.earthPressure(i) = 0.8;
        p.frictionAngle(i) = 30.0;
        p.shearStrength(i) = row.shearStrength;
        p.verticalStress(i) = row.stress;
        p.maxUnitFriction(i) = row.maxUnitFriction;
        p.frictionFactor(i) = row.frictionFactor;
    }
    return state;
}

// Clay of su 0.5 with the effective stress rising 0.1 ksf per foot.
std::array<Sublayer, 3> UniformClay() {
    std::array<Sublayer, 3> rows;
    rows[0].stress = {0.0, 0.1};
    rows[1].stress = {0.1, 0.2};
    rows[2].stress = {0.2, 0.3};
    return rows;
}

TEST(LambdaStrengthTerm, IsTheSandFrictionOnTheMeanStressOrTheClayStrength) {
    auto rows = UniformClay();
    rows[0] = Sublayer{kSand, 0.0, {1.0, 2.0}};
    rows[2].type = kSilt;
    rows[2].shearStrength = 0.7;
    auto state = MakeState(rows);
    LambdaSideFriction(*state);
    // Sand: K tan(phi) (st + sb) / 2 = 0.8 x tan 30 x 1.5 = 0.6928203, with
    // phi itself, not phi - 5.  Clay and silt: su.
    EXPECT_NEAR(state->locals.lambda.segmentCohesion(1), 0.6928203, kTol);
    EXPECT_NEAR(state->locals.lambda.segmentCohesion(2), 0.5, kTol);
    EXPECT_NEAR(state->locals.lambda.segmentCohesion(3), 0.7, kTol);
}

TEST(LambdaStrengthTerm, IsClearedInTheWholeSublayersAboveTheZeroFrictionLength) {
    struct Row {
        double zeroFrictionLength;
        std::array<double, 3> cohesion;
    };
    const Row rows[] = {
        {0.0, {0.5, 0.5, 0.5}},
        {1.0 - 2e-6, {0.5, 0.5, 0.5}},  // sublayer 1 holds the length and keeps its own
        {1.0 - 5e-7, {0.0, 0.5, 0.5}},  // within the tolerance of its bottom
        {1.0, {0.0, 0.5, 0.5}},
        {1.5, {0.0, 0.5, 0.5}},
        {2.0, {0.0, 0.0, 0.5}},
        {10.0, {0.0, 0.0, 0.0}},  // below the profile
    };
    for (const Row& row : rows) {
        auto state = MakeState(UniformClay());
        state->pile.zeroFrictionLength = row.zeroFrictionLength;
        LambdaSideFriction(*state);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_NEAR(state->locals.lambda.segmentCohesion(i), row.cohesion[i - 1], kTol)
                << "zero-friction length " << row.zeroFrictionLength << ", sublayer " << i;
        }
    }
}

// Half-foot increments on 1 ft sublayers put every other node inside a
// sublayer, where the means take the part of it above the node.  Strength 1.0
// in sublayer 1 and 0.5 in sublayer 2, stress 0 - 0.1 - 0.2:
//   Z 0.5: s = 0.05, sm = (0 + 0.05) / 2 = 0.025, cm = 1.
//   Z 1.0: sm = 0.05, cm = 1 (on the boundary, still sublayer 1).
//   Z 1.5: s = 0.15, sm = (0.05 + 0.5 x (0.1 + 0.15) / 2) / 1.5 = 0.075,
//          cm = (1 + 0.5 x 0.5) / 1.5 = 0.8333333.
//   Z 2.0: sm = (0.05 + 0.15) / 2 = 0.1, cm = (1 + 0.5) / 2 = 0.75.
TEST(LambdaMeans, TakeThePartOfTheSublayerAboveTheNode) {
    auto rows = UniformClay();
    rows[0].shearStrength = 1.0;
    auto state = MakeState(rows);
    state->pile.lengthIncrement = 0.5;
    state->pile.verticalIncrement = 0.5;
    LambdaSideFriction(*state);
    const double meanStress[] = {0.0, 0.025, 0.05, 0.075, 0.1};
    const double meanCohesion[] = {1.0, 1.0, 1.0, 0.8333333, 0.75};
    for (int j = 1; j <= 5; ++j) {
        EXPECT_NEAR(state->locals.lambda.meanStress(j), meanStress[j - 1], kTol) << "node " << j;
        EXPECT_NEAR(state->locals.lambda.meanCohesion(j), meanCohesion[j - 1], kTol) << "node " << j;
    }
}

// A pile 4 ft long on a 3 ft profile: node 5 at Z = 4 lies in no sublayer.
// The walk stops at sublayer 3 and the stress holds its bottom value 0.3, so
// sm = (0.05 + 0.15 + 2 x (0.2 + 0.3) / 2) / 4 = 0.175 and cm = 0.5.
TEST(LambdaMeans, HoldTheLastSublayerBelowTheProfile) {
    auto state = MakeState(UniformClay());
    state->pile.length = 4.0;
    LambdaSideFriction(*state);
    EXPECT_NEAR(state->locals.lambda.meanStress(4), 0.15, kTol);  // (0.05 + 0.15 + 0.25) / 3
    EXPECT_NEAR(state->locals.lambda.meanStress(5), 0.175, kTol);
    EXPECT_NEAR(state->locals.lambda.meanCohesion(5), 0.5, kTol);
}

struct NodeWalkCase {
    std::string name;
    std::array<Sublayer, 3> rows;
    void (*adjust)(AnalysisState&);
    std::array<double, 3> unitFriction;
    std::array<double, 3> printedTotal;   // factored
    std::array<double, 3> methodColumn;
};

void PrintTo(const NodeWalkCase& c, std::ostream* os) { *os << c.name; }

class LambdaNodeWalk : public ::testing::TestWithParam<NodeWalkCase> {};

TEST_P(LambdaNodeWalk, GivesUnitFrictionAndTotalsAtEveryNode) {
    const NodeWalkCase& c = GetParam();
    auto state = MakeState(c.rows);
    if (c.adjust != nullptr) c.adjust(*state);
    LambdaSideFriction(*state);
    const LambdaLocals& local = state->locals.lambda;
    for (int j = 1; j <= 3; ++j) {
        EXPECT_NEAR(local.unitFriction(j), c.unitFriction[j - 1], kTol) << "unit friction, node " << j;
        EXPECT_NEAR(local.cumulativeSideResistance(j), c.printedTotal[j - 1], kTol) << "printed total, node " << j;
        EXPECT_NEAR(state->side.factoredCumulative(j), c.printedTotal[j - 1], kTol) << "factored sum, node " << j;
        EXPECT_NEAR(state->results.methodSideResistance(j, Code(MethodCode::Lambda)), c.methodColumn[j - 1], kTol)
            << "method column, node " << j;
        EXPECT_DOUBLE_EQ(state->nodes.nodeDepth(j), j - 1.0);
    }
}

std::array<Sublayer, 3> CappedAtNode2() {
    auto rows = UniformClay();
    rows[1].maxUnitFriction = 0.2;
    return rows;
}

std::array<Sublayer, 3> StrongOverNoStrength() {
    auto rows = UniformClay();
    rows[0].shearStrength = 2.0;
    rows[1].shearStrength = 0.0;
    rows[2].shearStrength = 0.0;
    return rows;
}

std::array<Sublayer, 3> Factored() {
    auto rows = UniformClay();
    rows[1].frictionFactor = 0.8;
    rows[2].frictionFactor = 0.5;
    return rows;
}

// Uniform clay, by hand (P = 3.14159):
//   node 1: Z = 0, pi2 = 0, lambda = 0: f = 0, C = 0.
//   node 2: Z = 1, sm = (0 + 0.1) / 2 = 0.05, cm = 0.5, pi2 = 0.5, ratio 10:
//     lambda = 0.232 - 0.032 ln 0.5 = 0.2541807; Qs = 1.05 P lambda = 0.8384582;
//     f = Qs / P = 0.2668897.
//   node 3: Z = 2, sm = (0.05 + 0.15) / 2 = 0.1, cm = 0.5, pi2 = 2:
//     lambda = 0.232 - 0.032 ln 2 = 0.2098192; Qs = 1.1 x 2 P lambda = 1.4501656;
//     f = (Qs - 0.8384582) / P = 0.1947127.
const NodeWalkCase kNodeWalkCases[] = {
    {"Compression", UniformClay(), nullptr,
     {0.0, 0.2668897, 0.1947127}, {0.0, 0.8384582, 1.4501656}, {0.0, 0.8384582, 1.4501656}},
    // Half of every total; f back from the reduced totals: 0.4192291 / P and
    // (0.7250828 - 0.4192291) / P.
    {"TensionHalvesEverything", UniformClay(),
     [](AnalysisState& s) {
         s.options.loading = 1;
         s.options.tensionFactor = 0.5;
     },
     {0.0, 0.1334449, 0.0973563}, {0.0, 0.4192291, 0.7250828}, {0.0, 0.4192291, 0.7250828}},
    // A tension factor is not read in compression.
    {"TensionFactorIgnoredInCompression", UniformClay(), [](AnalysisState& s) { s.options.tensionFactor = 0.5; },
     {0.0, 0.2668897, 0.1947127}, {0.0, 0.8384582, 1.4501656}, {0.0, 0.8384582, 1.4501656}},
    // Node 2 capped at 0.2: C = 0.2 P = 0.628318; node 3 measures its increase
    // from there: f = 0.4616025 - 0.2 = 0.2616025 and C = Qs again.
    {"CapActsAndTheNextNodeCatchesUp", CappedAtNode2(), nullptr,
     {0.0, 0.2, 0.2616025}, {0.0, 0.628318, 1.4501656}, {0.0, 0.628318, 1.4501656}},
    // su 2 over su 0.  Node 2: cm 2, pi2 2, lambda 0.2098192, Qs/P = 4.05 x
    // lambda = 0.8497681.  Node 3: cm 1, sm 0.1, pi2 4, lambda 0.232 - 0.032
    // ln 4 = 0.1876386, Qs/P = 2.1 x 2 x lambda = 0.7880820: the total shrinks,
    // so node 3 repeats f = 0.8497681 and C grows to 2 x 2.6696230.
    {"ShrinkingTotalRepeatsTheUnitFrictionAbove", StrongOverNoStrength(), nullptr,
     {0.0, 0.8497681, 0.8497681}, {0.0, 2.6696230, 5.3392461}, {0.0, 2.6696230, 5.3392461}},
    // The same soil in tension, tf 0.5.  Node 2: C = 0.5 x 2.6696230 =
    // 1.3348115, f = 0.4248841.  Node 3: g = 0.7880820 - 0.4248841 = 0.3631980
    // is measured from the reduced total, so C = 0.5 x 0.7880820 P = 1.2379153
    // falls below C(2) and f repeats 0.4248841 from the node above.
    {"TensionRepeatsTheUnitFrictionAboveOnAFallingReducedTotal", StrongOverNoStrength(),
     [](AnalysisState& s) {
         s.options.loading = 1;
         s.options.tensionFactor = 0.5;
     },
     {0.0, 0.4248841, 0.4248841}, {0.0, 1.3348115, 1.2379153}, {0.0, 1.3348115, 1.2379153}},
    // Battered 4:5, dz = 1.25 along the pile over dzv = 1: the totals of the
    // vertical depths Z = 1 and 2 are the compression ones, and the unit
    // friction spreads their increase over P x 1.25: 0.2668897 / 1.25 and
    // 0.1947127 / 1.25.
    {"BatteredPileSpreadsTheIncreaseOverTheSegmentLength", UniformClay(),
     [](AnalysisState& s) {
         s.pile.length = 2.5;
         s.pile.lengthIncrement = 1.25;
     },
     {0.0, 0.2135118, 0.1557702}, {0.0, 0.8384582, 1.4501656}, {0.0, 0.8384582, 1.4501656}},
    // Factors 0.8 below node 2 and 0.5 below node 3: F(2) = 0.8 x 0.8384582 =
    // 0.6707665, F(3) = F(2) + 0.5 x (1.4501656 - 0.8384582) = 0.9766202.
    {"FactoredTotalsPrintedColumnUnfactored", Factored(), nullptr,
     {0.0, 0.2668897, 0.1947127}, {0.0, 0.6707665, 0.9766202}, {0.0, 0.8384582, 1.4501656}},
    {"FactoredTotalsInTheColumnUnderOption1", Factored(),
     [](AnalysisState& s) { s.options.sideResistanceOption = 1; },
     {0.0, 0.2668897, 0.1947127}, {0.0, 0.6707665, 0.9766202}, {0.0, 0.6707665, 0.9766202}},
    // Zero-friction length 1.5: sublayer 1 loses its strength, so node 2 has
    // pi2 = 0.  Node 3: cm = 0.25, sm = 0.1, pi2 = 1, lambda = 0.232:
    // f = 0.6 x 2 x 0.232 = 0.2784, C = 0.2784 P = 0.8746187.
    {"ZeroFrictionLength", UniformClay(), [](AnalysisState& s) { s.pile.zeroFrictionLength = 1.5; },
     {0.0, 0.0, 0.2784}, {0.0, 0.0, 0.8746187}, {0.0, 0.0, 0.8746187}},
    // Without a tip area: the annulus 0.7853975 x 12^2 = 113.09724 in2, with E
    // scaled to keep pi2 = Z^2 cm: the compression numbers.
    {"AnnulusWithoutATipArea", UniformClay(),
     [](AnalysisState& s) {
         s.pile.tipArea = 0.0;
         s.pile.modulus = 376990.8 / 113.09724;
     },
     {0.0, 0.2668897, 0.1947127}, {0.0, 0.8384582, 1.4501656}, {0.0, 0.8384582, 1.4501656}},
    // SI: OD 1000 mm (P = 3.14159 m), tip area 0.001 m2 = 1000 mm2 and
    // E = 3141590 / 2.54 kPa keep pi2 = Z^2 cm: the same numbers in kN.
    {"SiUnits", UniformClay(), [](AnalysisState& s) {
         s.units.unitSystem = static_cast<int>(UnitSystem::SI);
         s.pile.outsideDiameter = 1000.0;
         s.pile.tipArea = 0.001;
         s.pile.modulus = 3141590.0 / 2.54;
     },
     {0.0, 0.2668897, 0.1947127}, {0.0, 0.8384582, 1.4501656}, {0.0, 0.8384582, 1.4501656}},
};

INSTANTIATE_TEST_SUITE_P(Cases, LambdaNodeWalk, ::testing::ValuesIn(kNodeWalkCases),
                         [](const auto& info) { return info.param.name; });

TEST(LambdaSideFriction, NeedsAPileModulusAndArea) {
    auto state = MakeState(UniformClay());
    state->pile.modulus = 0.0;
    EXPECT_THROW(LambdaSideFriction(*state), InputError);
}

TEST(LambdaSideFriction, StopsOnAPileAreaOrModulusOfZeroOrLess) {
    struct Row {
        std::string what;
        double modulus;
        double tipArea;            // ft2
        double tipInsideDiameter;  // in, against the 12 in outside diameter
    };
    const Row rows[] = {
        {"negative modulus", -376990.8, 1.0 / 144.0, 0.0},
        {"no tip area and an annulus of 0", 376990.8, 0.0, 12.0},
        {"no tip area and an inside diameter above the outside one", 376990.8, 0.0, 13.0},
        // A negative modulus on a negative annulus once passed as a positive
        // product and gave a lambda side resistance.
        {"negative modulus on a negative annulus", -376990.8, 0.0, 13.0},
    };
    for (const Row& row : rows) {
        auto state = MakeState(UniformClay());
        state->files.inputFileName = "pile.dat";
        state->pile.modulus = row.modulus;
        state->pile.tipArea = row.tipArea;
        state->pile.tipInsideDiameter = row.tipInsideDiameter;
        try {
            LambdaSideFriction(*state);
            ADD_FAILURE() << row.what << ": no input error";
        } catch (const InputError& e) {
            EXPECT_EQ(e.file(), "pile.dat") << row.what;
        }
    }
}

}  // namespace
}  // namespace quarn
