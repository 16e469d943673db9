// The load-settlement march: load transfer along the pile, elastic shortening,
// the zero-friction length, the stick-up, the iteration bound and the plot
// records of the load distributions.
#include "settlement/march.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "settlement/axial_stiffness.h"
#include "settlement/curve_stations.h"
#include "settlement/tip_curve.h"
#include "settlement_fixture.h"

namespace quarn {
namespace {

using testing::Lines;
using testing::NewState;
using testing::SetSoil;
using testing::SetUniformNodes;

struct MarchPile {
    UnitSystem units = UnitSystem::English;
    double length = 10.0;  // embedded, ft or m
    double stickUp = 0.0;
    double zeroFriction = 0.0;
    int segments = 2;
    double diameter = 1.0;  // in or m
    double modulus = 3.0e7;
    double area = 10.0;
    double unitFriction = 1.44;  // ksf or kPa at every node
    double endBearing = 10.0;    // kips or kN at the tip node
    std::vector<double> tipMovements = {2.0};
};

// A pile in one sand layer with nodes every foot (or metre) of its embedded
// length, the analysis stations, stiffness, Q-w curve and tip movements built;
// the plot channel is emptied so that it collects the march's records only.
std::unique_ptr<AnalysisState> PrepareMarch(const MarchPile& p) {
    auto state = NewState(p.units);
    PileGeometry& pile = state->pile;
    pile.length = p.length;
    pile.stickUp = p.stickUp;
    pile.zeroFrictionLength = p.zeroFriction;
    pile.outsideDiameter = p.diameter;
    pile.modulus = p.modulus;
    pile.axialArea = p.area;
    state->options.loadTransferMethod = 4;
    SetSoil(*state, {{0.0, 1.0, 30.0}, {3.0 * p.length, 1.0, 30.0}});
    const int nodes = static_cast<int>(p.length) + 1;
    SetUniformNodes(*state, nodes, 1.0, p.unitFriction);
    state->capacity.tipCapacity(nodes) = p.endBearing;
    state->tipMovements.userFlag = 1;
    state->tipMovements.userCount = static_cast<int>(p.tipMovements.size());
    for (std::size_t k = 0; k < p.tipMovements.size(); ++k) {
        state->tipMovements.userMovement(static_cast<int>(k) + 1) = p.tipMovements[k];
    }
    state->locals.settlement.loadSettlement.segmentCount = p.segments;
    BuildAnalysisStations(*state);
    BuildStiffnessTable(*state);
    BuildTipCurve(*state);
    ChooseTipMovements(*state);
    state->out.plot.CollectInMemory("\n");
    return state;
}

struct Record {
    double position;
    double load;
    double movement;
};

std::vector<Record> Records(const AnalysisState& state) {
    std::vector<Record> records;
    for (const std::string& line : Lines(state.out.plot.Collected())) {
        std::istringstream in(line);
        Record r{};
        in >> r.position >> r.load >> r.movement;
        records.push_back(r);
    }
    return records;
}

struct ZeroTransferCase {
    const char* name;
    MarchPile pile;
    double totalLength;  // head to tip, inches or metres
    double stiffness;    // AE
};

class ZeroTransfer : public ::testing::TestWithParam<ZeroTransferCase> {};

// Without load transfer the load is the tip load all along the pile and the
// head moves by the tip movement plus the elastic shortening Q Ltot / AE.
TEST_P(ZeroTransfer, HeadMovesByTipMovementPlusShortening) {
    const ZeroTransferCase& c = GetParam();
    auto state = PrepareMarch(c.pile);
    MarchLoadSettlement(*state);
    const LoadSettlement& ls = state->locals.settlement.loadSettlement;
    const int k = static_cast<int>(c.pile.tipMovements.size());
    ASSERT_EQ(ls.pointCount, k);
    EXPECT_EQ(Records(*state).size(), static_cast<std::size_t>(k * c.pile.segments));
    for (int i = 1; i <= k; ++i) {
        const double q = state->tipMovements.tipLoad(i);
        const double w = state->tipMovements.movement(i);
        EXPECT_NEAR(ls.topLoad(i), q, 1e-9 * q) << i;
        EXPECT_NEAR(ls.topMovement(i), w + q * c.totalLength / c.stiffness, 1e-12) << i;
    }
    for (int s = 1; s <= c.pile.segments + 1; ++s) {
        EXPECT_NEAR(state->locals.settlement.march.nodeLoad(s), state->tipMovements.tipLoad(k), 1e-9) << s;
    }
}

MarchPile NoFriction() {
    MarchPile p;
    p.segments = 4;
    p.unitFriction = 0.0;
    p.diameter = 12.0;
    p.tipMovements = {0.5, 3.0};
    return p;
}

MarchPile SingleSegment() {
    MarchPile p;
    p.length = 0.5;  // below one increment: one segment, no searched station
    p.segments = 1;
    p.tipMovements = {2.0};
    return p;
}

MarchPile SiNoFriction() {
    MarchPile p;
    p.units = UnitSystem::SI;
    p.length = 9.0;
    p.segments = 3;
    p.diameter = 0.5;
    p.modulus = 2.0e8;
    p.area = 0.0154;
    p.unitFriction = 0.0;
    p.endBearing = 1000.0;
    p.tipMovements = {0.001, 0.06};
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Piles, ZeroTransfer,
    ::testing::Values(ZeroTransferCase{"NoFriction", NoFriction(), 120.0, 3.0e8},       // 10 ft; 3e7 x 10
                      ZeroTransferCase{"SingleSegment", SingleSegment(), 6.0, 3.0e8},   // 0.5 ft
                      ZeroTransferCase{"Si", SiNoFriction(), 9.0, 2.0e8 * 0.0154}),
    [](const auto& info) { return std::string(info.param.name); });

// Three 40-in segments of a 10-ft pile, 1 in across; the unit friction rises
// from 0 at the ground to 5 psi at 5 ft (0.72 ksf) and 10 psi at the tip
// (1.44 ksf); the tip movement of 2 in lies beyond every curve's last point
// (0.2 in), so each station transfers its maximum friction.
TEST(March, HandComputedLoadTransferAlongThreeSegments) {
    MarchPile p;
    p.segments = 3;
    auto state = PrepareMarch(p);
    SetUniformNodes(*state, 3, 5.0, 0.0);
    state->side.limitedUnitSide(2) = 0.72;
    state->side.limitedUnitSide(3) = 1.44;
    state->capacity.tipCapacity(3) = 10.0;
    BuildAnalysisStations(*state);  // stations at 0, 60 and 120 in: 0, 5, 10 psi
    BuildTipCurve(*state);
    MarchLoadSettlement(*state);

    // S = 3.1416 x 1 x 40 = 125.664 in2; AE = 3e8 lb; Q_tip = 10000 lb.
    // Segment 1, midpoint 100 in: below station 2, the deepest searched (the tip station
    //   is not): t = 5 psi, F = 628.32; P_avg = 10314.16, P_top = 10628.32;
    //   w_top = 2 + 40 x 10314.16 / 3e8 = 2.0013752; w_mid = 2 + (10314.16 + 10000) 40 / 1.2e9 = 2.0006771.
    // Segment 2, midpoint 60 in, on station 2: t = 5 psi; P_avg = 10942.48, P_top = 11256.64;
    //   w_top = 2.0013752 + 40 x 10942.48 / 3e8 = 2.0028342; w_mid = 2.0013752 + 21570.8 / 3e7 = 2.0020942.
    // Segment 3, midpoint 20 in, a third of the way from station 1 to 2: t = 5 / 3 psi, F = 209.44;
    //   P_avg = 11361.36, P_top = 11466.08; w_top = 2.0028342 + 40 x 11361.36 / 3e8 = 2.0043491.
    const LoadSettlement& ls = state->locals.settlement.loadSettlement;
    EXPECT_NEAR(state->tipMovements.tipLoad(1), 10000.0, 1e-9);
    EXPECT_NEAR(ls.topLoad(1), 11466.08, 0.01);
    EXPECT_NEAR(ls.topMovement(1), 2.0043491, 1e-7);
    EXPECT_NEAR(state->locals.settlement.march.nodeMovement(2), 2.0013752, 1e-7);
    EXPECT_NEAR(state->locals.settlement.march.nodeMovement(3), 2.0028342, 1e-7);
    // Records from the tip up: position in feet, average load in kips, midpoint movement.
    EXPECT_EQ(state->out.plot.Collected(),
              "    0.833E+01    0.103E+02    0.200E+01\n"
              "    0.500E+01    0.109E+02    0.200E+01\n"
              "    0.167E+01    0.114E+02    0.200E+01\n");
}

// Regression: SI stopped the iteration at a change of 1e-4 m, 40 times the
// English 1e-4 in, and the head load came out low at small tip movements.
// A soft 40-ft pile, 12 in across, and its twin in SI (12.192 m, 0.3048 m); a
// tip movement of 0.02 in (0.000508 m) lies on the rising part of every t-z curve.
TEST(March, SiConvergesToTheSameLengthAsEnglish) {
    MarchPile e;
    e.length = 40.0;
    e.segments = 20;
    e.diameter = 12.0;
    e.modulus = 3.0e6;
    e.area = 10.0;
    e.unitFriction = 2.0;
    e.tipMovements = {0.02};
    MarchPile si = e;
    si.units = UnitSystem::SI;
    si.length = e.length * 0.3048;
    si.diameter = e.diameter * 0.0254;
    si.modulus = e.modulus * 6.894757293168361;
    si.area = e.area * 0.00064516;
    si.unitFriction = e.unitFriction * 47.880258980335843;
    si.endBearing = e.endBearing * 4.4482216152605;
    si.tipMovements = {e.tipMovements[0] * 0.0254};
    auto english = PrepareMarch(e);
    auto metric = PrepareMarch(si);
    MarchLoadSettlement(*english);
    MarchLoadSettlement(*metric);
    const LoadSettlement& a = english->locals.settlement.loadSettlement;
    const LoadSettlement& b = metric->locals.settlement.loadSettlement;
    // Loads in pounds and kN, movements in inches and metres.
    EXPECT_NEAR(b.topLoad(1), a.topLoad(1) / 1000 * 4.4482216152605, 2e-3 * b.topLoad(1));
    EXPECT_NEAR(b.topMovement(1), a.topMovement(1) * 0.0254, 2e-3 * b.topMovement(1));
}

// 1-ft segments of a 20-ft pile without stick-up, zero-friction length 10 ft:
// the ten segments nearest the head carry no load transfer.
TEST(March, ZeroFrictionLengthCarriesNoLoadTransfer) {
    MarchPile p;
    p.length = 20.0;
    p.segments = 20;
    p.zeroFriction = 10.0;
    auto state = PrepareMarch(p);
    MarchLoadSettlement(*state);
    const std::vector<Record> r = Records(*state);
    ASSERT_EQ(r.size(), 20u);
    for (int s = 2; s <= 10; ++s) EXPECT_GT(r[s - 1].load, r[s - 2].load) << s;  // midpoints 19.5 to 10.5 ft
    for (int s = 11; s <= 20; ++s) EXPECT_EQ(r[s - 1].load, r[10].load) << s;   // midpoints 9.5 to 0.5 ft
    const auto& m = state->locals.settlement.march;
    EXPECT_EQ(m.nodeLoad(21), m.nodeLoad(11));
    EXPECT_GT(m.nodeLoad(11), m.nodeLoad(10));
}

// A 4-ft pile in two 24-in segments with a zero-friction length of 3 ft: the
// tip segment's midpoint lies exactly at 36 in from the head, not within the
// zero-friction length, so it carries load transfer; the upper one (12 in)
// carries none.
TEST(March, MidpointExactlyAtTheZeroFrictionLengthCarriesLoadTransfer) {
    MarchPile p;
    p.length = 4.0;
    p.segments = 2;
    p.zeroFriction = 3.0;
    auto state = PrepareMarch(p);
    MarchLoadSettlement(*state);
    const auto& m = state->locals.settlement.march;
    EXPECT_GT(m.nodeLoad(2), m.nodeLoad(1));
    EXPECT_EQ(m.nodeLoad(3), m.nodeLoad(2));
}

// An 8-ft embedded pile with a 2-ft stick-up in ten 12-in segments: the
// midpoints of segments 9 and 10 (18 and 6 in below the head) lie above the
// ground surface, 24 in below the head.
TEST(March, StickUpCarriesNoLoadTransfer) {
    MarchPile p;
    p.length = 8.0;
    p.stickUp = 2.0;
    p.segments = 10;
    auto state = PrepareMarch(p);
    MarchLoadSettlement(*state);
    const auto& m = state->locals.settlement.march;
    EXPECT_GT(m.nodeLoad(9), m.nodeLoad(8));  // segment 8, midpoint 30 in below the head
    EXPECT_EQ(m.nodeLoad(10), m.nodeLoad(9));
    EXPECT_EQ(m.nodeLoad(11), m.nodeLoad(9));
    // Each record group starts at the tip segment: 120 - 6 in = 9.5 ft.
    EXPECT_NEAR(Records(*state)[0].position, 9.5, 1e-9);
}

TEST(March, GroupsOfRecordsPerTipMovement) {
    MarchPile p;
    p.segments = 4;
    p.tipMovements = {2.0, 3.0, 4.0};
    auto state = PrepareMarch(p);
    MarchLoadSettlement(*state);
    const std::vector<Record> r = Records(*state);
    ASSERT_EQ(r.size(), 12u);
    for (int g = 0; g < 3; ++g) {
        EXPECT_NEAR(r[4 * g].position, 8.75, 1e-9) << g;  // 10 ft - 15 in
        EXPECT_NEAR(r[4 * g + 3].position, 1.25, 1e-9) << g;
        EXPECT_NEAR(r[4 * g].movement, 2.0 + g, 0.01) << g;
    }
}

TEST(March, NoTipMovementsGiveNoRecords) {
    MarchPile p;
    p.tipMovements = {};
    auto state = PrepareMarch(p);
    MarchLoadSettlement(*state);
    EXPECT_EQ(state->locals.settlement.loadSettlement.pointCount, 0);
    EXPECT_EQ(state->out.plot.Collected(), "");
}

// A soft pile (AE = 5000 lb) in clay whose curve softens from 10 psi at the
// peak movement of 1 in to 5 psi beyond 2 in, with no tip load: the midpoint
// movement of the tip segment, w = 0.1 + S h t(w) / (8 AE) = 0.1 + 0.28274 t(w),
// swings between 2.2012 in (t = 7.4315 psi, 1.5137 in along the softening
// branch) and 1.5137 in (t = 5 psi, on the residual) and never settles.
TEST(March, IterationBoundWarnsOncePerTipMovementAndKeepsTheLastValues) {
    MarchPile p;
    p.modulus = 5000.0;
    p.area = 1.0;
    p.endBearing = 0.0;
    p.tipMovements = {0.1, 0.1};
    auto prepared = PrepareMarch(p);
    SetSoil(*prepared, {{0.0, 2.0, 0.0, 1.0, 0.5}, {30.0, 2.0, 0.0, 1.0, 0.5}});
    BuildAnalysisStations(*prepared);
    MarchLoadSettlement(*prepared);

    EXPECT_EQ(prepared->out.report.Collected(),
              "\n          WARNING - LOAD-TRANSFER ITERATION DID NOT CONVERGE FOR TIP MOVEMENT NO.  1\n"
              "\n          WARNING - LOAD-TRANSFER ITERATION DID NOT CONVERGE FOR TIP MOVEMENT NO.  2\n");
    // Iteration 1000 reads t(1.5137) = 7.4315 psi: P_avg = 188.496 x 7.4315 / 2 = 700.4 lb, w = 2.2012 in.
    const std::vector<Record> r = Records(*prepared);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(Lines(prepared->out.plot.Collected())[0], "    0.750E+01    0.700E+00    0.220E+01");
    EXPECT_EQ(prepared->locals.settlement.loadSettlement.pointCount, 2);
}

}  // namespace
}  // namespace quarn
