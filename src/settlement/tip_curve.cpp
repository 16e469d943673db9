// The Q-w curve of the pile tip and the list of tip movements.
#include "settlement/tip_curve.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "settlement/linear_lookup.h"
#include "settlement/solver_units.h"
#include "textio/layout.h"

namespace quarn {

namespace {

using Points = std::array<double, kTipCurvePoints>;

// Default shape: movement as a fraction of the outside diameter, load as a
// fraction of the end bearing.
constexpr Points kMovementPerDiameter = {0, 0.0005f, 0.001f, 0.002f, 0.013f, 0.042f, 0.073f, 0.10f, 0.15f, 0.20f};
constexpr Points kLoadRatio = {0, 0.0625f, 0.125f, 0.25f, 0.50f, 0.75f, 0.90f, 1, 1, 1};

// USACE shape: movements fixed in inches.
constexpr Points kUsaceMovementInches = {0, 0.0001f, 0.005f, 0.01f, 0.05f, 0.1f, 0.2f, 0.5f, 1.0f, 2.0f};
constexpr double kCriticalMovementPerDiameter = 0.05f;
constexpr double kLooseExponent = 0.5f;   // friction angle up to 31 degrees
constexpr double kMediumExponent = 0.333f;  // up to 38 degrees
constexpr double kDenseExponent = 0.25f;
constexpr double kClayMovementPerDiameter = 0.01f;
constexpr double kClayLoadAtReference = 0.5f;  // of the end bearing, at 0.01 D

constexpr std::array<double, 13> kDefaultTipMovementInches = {0.0001f, 0.001f, 0.005f, 0.01f, 0.02f, 0.05f, 0.08f,
                                                              0.1f,    0.2f,   0.5f,   0.8f,  1.0f,  2.0f};

// USACE tip load in sand or silt: a power of the movement against the
// critical movement, the power falling with the friction angle.
double UsaceSandTipLoad(const AnalysisState& state, double qMax, double w) {
    const double column = state.profile.tipMovementColumn(state.nodes.nodeCount);  // the sublayer below the tip
    const double wc = column > 0.0 ? column : kCriticalMovementPerDiameter * state.pile.outsideDiameter;
    const TzStations& s = state.locals.settlement.stations;
    // The friction angle of the last station the march reads (station 1 when it is the only one).
    const double phi = s.frictionAngle(std::max(state.locals.settlement.loadSettlement.segmentCount - 1, 1));
    const double p = phi <= 31 ? kLooseExponent : phi <= 38 ? kMediumExponent : kDenseExponent;
    return std::min(qMax, qMax * std::pow(w / wc, p));
}

// USACE tip load in clay: half the end bearing at 0.01 D, all of it at 0.04 D.
double UsaceClayTipLoad(const AnalysisState& state, double qMax, double w) {
    return std::min(qMax, kClayLoadAtReference * qMax * std::sqrt(w / (kClayMovementPerDiameter * state.pile.outsideDiameter)));
}

}  // namespace

int TipSoilType(const AnalysisState& state) {
    const SoilTable& soil = state.soil;
    if (soil.rowCount < 1) return 0;
    const double tipDepth = state.pile.length * std::cos(state.pile.batter);
    for (int r = 1; r <= soil.rowCount; ++r) {
        if (soil.depth(r) >= tipDepth) return static_cast<int>(soil.soilType(r));
    }
    return static_cast<int>(soil.soilType(soil.rowCount));
}

void BuildTipCurve(AnalysisState& state) {
    TipCurve& curve = state.tipCurve;
    const double endBearing = state.capacity.tipCapacity(state.nodes.nodeCount);
    const double qMax = state.units.english() ? endBearing * 1000 : endBearing;
    const int tipType = TipSoilType(state);
    const double d = state.pile.outsideDiameter;
    if (!UsesUsaceShapes(state)) {
        for (int p = 1; p <= kTipCurvePoints; ++p) {
            curve.movement(p) = kMovementPerDiameter[p - 1] * d;
            curve.load(p) = kLoadRatio[p - 1] * qMax;
        }
    } else {
        const bool granular = tipType == 1 || tipType == 3;  // sand or silt
        curve.movement(1) = MovementFromInches(state, kUsaceMovementInches[0]);
        curve.load(1) = 0.0;
        for (int p = 2; p <= kTipCurvePoints; ++p) {
            const double w = MovementFromInches(state, kUsaceMovementInches[p - 1]);
            curve.movement(p) = w;
            curve.load(p) = granular ? UsaceSandTipLoad(state, qMax, w) : UsaceClayTipLoad(state, qMax, w);
        }
    }
    if (curve.flag > 0) {
        for (int p = 1; p <= kTipCurvePoints; ++p) {
            curve.load(p) *= curve.loadFactor;
            curve.movement(p) *= curve.movementFactor;
        }
    }
}

void PrintTipCurve(AnalysisState& state) {
    static const Layout kPoint(R"(E18.4, E19.4)");
    const UnitSettings& u = state.units;
    Write(state.out.report, R"(/, /, /, 8X, "TIP   LOAD", 8X, "TIP MOVEMENT", /, 12X, A3, 15X, A3, /)", u.forceLabel,
          MovementLabel(u));
    const TipCurve& curve = state.tipCurve;
    for (int p = 1; p <= kTipCurvePoints; ++p) {
        try {
            Write(state.out.report, kPoint, ShownLoad(state, curve.load(p)), curve.movement(p));
            Write(state.out.plot, kPoint, ShownLoad(state, curve.load(p)), curve.movement(p));
        } catch (const ComputationError& e) {
            throw e.Within("the Q-w curve of the pile tip, point " + std::to_string(p));
        }
    }
}

void ChooseTipMovements(AnalysisState& state) {
    TipMovements& tips = state.tipMovements;
    if (tips.userFlag > 0) {
        tips.count = tips.userCount;
        for (int k = 1; k <= tips.count; ++k) tips.movement(k) = tips.userMovement(k);
    } else {
        tips.count = static_cast<int>(kDefaultTipMovementInches.size());
        for (int k = 1; k <= tips.count; ++k) tips.movement(k) = MovementFromInches(state, kDefaultTipMovementInches[k - 1]);
    }
    WriteFreeForm(state.out.plot, {tips.count});
}

double TipLoadAt(const AnalysisState& state, double tipMovement) {
    const TipCurve& curve = state.tipCurve;
    return CurveLookup(
        kTipCurvePoints, tipMovement, [&](int p) { return curve.movement(p); }, [&](int p) { return curve.load(p); });
}

}  // namespace quarn
