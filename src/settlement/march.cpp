// The load-settlement march along the pile, segment by segment from the tip.
#include "settlement/march.h"

#include <cmath>

#include "settlement/axial_stiffness.h"
#include "settlement/linear_lookup.h"
#include "settlement/solver_units.h"
#include "settlement/tip_curve.h"
#include "settlement/tz_curve.h"
#include "textio/layout.h"

namespace quarn {

namespace {

constexpr double kPi = 3.1416f;
// A segment has converged when its midpoint movement changes by no more than
// 1e-4 in: inches in English, the same length in metres in SI.
constexpr double kMovementToleranceEnglish = 1e-4f;
constexpr double kMovementToleranceSi = 2.54e-6f;
constexpr double kMidpoint = 0.5f;  // of a segment, in segments from its lower end

// The pile cut into N equal segments, in the solver's units.
struct SegmentGrid {
    int count = 0;
    double length = 0.0;        // h, along the pile
    double height = 0.0;        // dV, its vertical height
    double sideArea = 0.0;      // S
    double totalLength = 0.0;   // head to tip along the pile
    double totalHeight = 0.0;   // head to tip vertically
    double zeroFriction = 0.0;  // length from the head without load transfer
};

SegmentGrid GridOf(const AnalysisState& state) {
    const PileGeometry& pile = state.pile;
    const LoadSettlement& ls = state.locals.settlement.loadSettlement;
    SegmentGrid g;
    g.count = ls.segmentCount;
    g.totalLength = SolverLength(state, pile.stickUp + pile.length);
    g.totalHeight = g.totalLength * std::cos(pile.batter);
    g.length = g.totalLength / g.count;
    g.height = g.totalHeight / g.count;
    g.sideArea = kPi * ls.skinDiameter * g.length;
    g.zeroFriction = SolverLength(state, pile.zeroFrictionLength);
    return g;
}

struct SegmentState {
    double averageLoad = 0.0;
    double topLoad = 0.0;
    double topMovement = 0.0;
    double midMovement = 0.0;
    bool converged = false;
};

// Iterates the midpoint movement of one segment until the load transfer it
// mobilises and the shortening of the lower half agree.
SegmentState SolveSegment(const AnalysisState& state, const SegmentGrid& g, double position, double depth,
                          double bottomLoad, double bottomMovement) {
    const double ae = AxialStiffnessAt(state, position);
    const double tolerance = state.units.english() ? kMovementToleranceEnglish : kMovementToleranceSi;
    double w = bottomMovement;
    SegmentState seg;
    for (int iteration = 1;; ++iteration) {
        const double t = position < g.zeroFriction ? 0.0 : LoadTransferAt(state, depth, w);
        const double force = g.sideArea * t;
        seg.averageLoad = bottomLoad + force / 2;
        seg.topLoad = bottomLoad + force;
        seg.topMovement = bottomMovement + g.length * seg.averageLoad / ae;
        // The lower half shortens under the mean of its end loads.
        seg.midMovement = bottomMovement + ((bottomLoad + seg.topLoad) / 2 + bottomLoad) * g.length / (4 * ae);
        // A difference that is not a number also ends the iteration.
        if (!(std::fabs(seg.midMovement - w) > tolerance)) {
            seg.converged = true;
            return seg;
        }
        if (iteration == kMaxSegmentIterations) return seg;
        w = seg.midMovement;
    }
}

void MarchOneTipMovement(AnalysisState& state, const SegmentGrid& g, int i) {
    static const Layout kDistribution(R"(3X, E10.3, 3X, E10.3, 3X, E10.3)");
    static const Layout kNoConvergence(
        R"(/, 10X, "WARNING - LOAD-TRANSFER ITERATION DID NOT CONVERGE FOR TIP MOVEMENT NO.", I3)");
    TipMovements& tips = state.tipMovements;
    LoadSettlementLocals& nodes = state.locals.settlement.march;
    const double wTip = tips.movement(i);
    tips.tipLoad(i) = TipLoadAt(state, wTip);
    nodes.nodeLoad(1) = tips.tipLoad(i);
    nodes.nodeMovement(1) = wTip;
    bool warned = false;
    for (int s = 1; s <= g.count; ++s) {
        const double position = g.totalLength - (s - kMidpoint) * g.length;
        const double depth = g.totalHeight - (s - kMidpoint) * g.height;
        const SegmentState seg = SolveSegment(state, g, position, depth, nodes.nodeLoad(s), nodes.nodeMovement(s));
        if (!seg.converged && !warned) {
            Write(state.out.report, kNoConvergence, i);
            warned = true;
        }
        nodes.nodeLoad(s + 1) = seg.topLoad;
        nodes.nodeMovement(s + 1) = seg.topMovement;
        Write(state.out.plot, kDistribution, InputLength(state, position), ShownLoad(state, seg.averageLoad),
              seg.midMovement);
    }
    LoadSettlement& ls = state.locals.settlement.loadSettlement;
    ls.topLoad(i) = nodes.nodeLoad(g.count + 1);
    ls.topMovement(i) = nodes.nodeMovement(g.count + 1);
}

}  // namespace

double LoadTransferAt(const AnalysisState& state, double depth, double movement) {
    const TzStations& s = state.locals.settlement.stations;
    const int last = s.stationCount;
    if (last < 1) return 0.0;
    for (int k = 1; k <= last; ++k) {
        if (s.depth(k) > depth) {
            if (k == 1) return 0.0;  // above the ground surface, in the stick-up
            return LinearBetween(depth, s.depth(k - 1), TransferOnCurve(state, k - 1, movement), s.depth(k),
                                 TransferOnCurve(state, k, movement));
        }
    }
    return TransferOnCurve(state, last, movement);
}

void MarchLoadSettlement(AnalysisState& state) {
    LoadSettlement& ls = state.locals.settlement.loadSettlement;
    const int k = state.tipMovements.count;
    ls.pointCount = k;
    if (k == 0) return;
    const SegmentGrid g = GridOf(state);
    for (int i = 1; i <= k; ++i) MarchOneTipMovement(state, g, i);
}

}  // namespace quarn
