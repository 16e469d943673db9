// The input made ready for the analysis: the modulus label, the computed
// cross-section area, the embedded length and the batter angle in radians.
#include "input/input_preparation.h"

namespace quarn {

namespace {

// Pi and the quarter circle in their short forms.
constexpr double kPi = 3.1415927f;
constexpr double kHalfCircle = 180.0f;
constexpr double kQuarterPi = 0.7854f;
constexpr int kSquareMillimetresPerMetre = 1000;

constexpr int kSteelPipe = 1;
constexpr int kPrecastConcrete = 3;
constexpr int kHPile = 6;

// The cross-section area that area option 0 computes: the tip area as read
// for an H-pile or a noncircular concrete pile, else the ring or the circle of
// the outside diameter as read.
double ComputedAxialArea(const AnalysisState& state) {
    if (IsNoncircular(state)) return state.pileAsRead.tipArea;
    const double od = state.pileAsRead.outsideDiameter;
    const double id = state.pile.insideDiameter;
    double area = HasInsideDiameter(state) ? kQuarterPi * (od * od - id * id) : kQuarterPi * od * od;
    if (!state.units.english()) area = area / kSquareMillimetresPerMetre / kSquareMillimetresPerMetre;
    return area;
}

}  // namespace

// The three shapes of a precast concrete pile follow from the perimeter as
// read: 0 a circular section, above 0 a noncircular one.
bool IsNoncircular(const AnalysisState& state) {
    const int type = state.pile.pileType;
    return type == kHPile || (type == kPrecastConcrete && state.pileAsRead.perimeter > 0.0);
}

bool HasInsideDiameter(const AnalysisState& state) {
    const int type = state.pile.pileType;
    return type == kSteelPipe || (type == kPrecastConcrete && state.pileAsRead.perimeter == 0.0);
}

void PrepareAnalysisInput(AnalysisState& state) {
    PileGeometry& pile = state.pile;
    if (state.units.unitSystem == static_cast<int>(UnitSystem::English)) state.units.modulusLabel = "PSI";
    if (state.units.unitSystem == static_cast<int>(UnitSystem::SI)) state.units.modulusLabel = "KPA";
    if (state.areaTable.areaOption == 0) pile.axialArea = ComputedAxialArea(state);

    state.pileAsRead.totalLength = pile.length;
    state.pileAsRead.batter = pile.batter;
    pile.length = state.pileAsRead.totalLength - pile.stickUp;
    pile.batter = kPi * pile.batter / kHalfCircle;
}

}  // namespace quarn
