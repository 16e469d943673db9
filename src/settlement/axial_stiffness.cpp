// The axial stiffness of the pile along its length.
#include "settlement/axial_stiffness.h"

#include "settlement/linear_lookup.h"
#include "settlement/solver_units.h"

namespace quarn {

namespace {

constexpr double kNoArea = 1e-5f;
constexpr double kQuarterPi = 0.7854f;

// The section area of a pile of one section: the area given, else the tip
// area (square feet in English, here square inches), else the steel annulus.
double SectionArea(const AnalysisState& state) {
    const PileGeometry& pile = state.pile;
    if (pile.axialArea > kNoArea) return pile.axialArea;
    if (pile.tipArea > kNoArea) return state.units.english() ? pile.tipArea * 144 : pile.tipArea;
    return kQuarterPi * (pile.outsideDiameter * pile.outsideDiameter - pile.insideDiameter * pile.insideDiameter);
}

}  // namespace

void BuildStiffnessTable(AnalysisState& state) {
    const PileGeometry& pile = state.pile;
    const AreaTable& areas = state.areaTable;
    LoadSettlement& ls = state.locals.settlement.loadSettlement;
    if (areas.areaOption < 2) {
        // One section from head to tip.
        const double ae = pile.modulus * SectionArea(state);
        ls.stiffnessRows = 2;
        ls.stiffnessPosition(1) = 0.0;
        ls.stiffnessPosition(2) = SolverLength(state, pile.stickUp + pile.length);
        ls.stiffness(1) = ae;
        ls.stiffness(2) = ae;
    } else {
        for (int j = 1; j <= areas.areaCount; ++j) {
            ls.stiffnessPosition(j) = SolverLength(state, areas.distance(j));
            ls.stiffness(j) = areas.area(j) * pile.modulus;
        }
        ls.stiffnessRows = areas.areaCount;
    }
    ls.skinDiameter = pile.outsideDiameter;
}

double AxialStiffnessAt(const AnalysisState& state, double position) {
    const LoadSettlement& ls = state.locals.settlement.loadSettlement;
    return CurveLookup(
        ls.stiffnessRows, position, [&](int i) { return ls.stiffnessPosition(i); },
        [&](int i) { return ls.stiffness(i); });
}

}  // namespace quarn
