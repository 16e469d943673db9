// Which design methods run in a call and which of their tables are printed.
#include "methods/method_selection.h"

namespace quarn {

// The four cone methods run only when the cone switch is exactly 1; user units need a nonzero
// value; every other method always runs.
bool MethodRuns(const AnalysisState& state, MethodCode method) {
    switch (method) {
        case MethodCode::UserUnits: return UserUnitsGiven(state);
        case MethodCode::Ngi:
        case MethodCode::Icp:
        case MethodCode::Fugro:
        case MethodCode::Uwa: return state.options.cptMethods == 1;
        default: return true;
    }
}

bool TableIsPrinted(const AnalysisState& state, MethodCode method) {
    // A flag other than exactly 1 leaves the table unprinted even when the method runs.
    return state.methodFlags.selected(Code(method)) == 1 && MethodRuns(state, method);
}

bool UserUnitsGiven(const AnalysisState& state) {
    // Returns at the first sublayer with either value nonzero; a profile with no sublayers gives
    // false.
    for (int j = 1; j <= state.profile.segmentCount; ++j) {
        if (state.profile.userUnitFriction(j) != 0.0 || state.profile.userUnitBearing(j) != 0.0) return true;
    }
    return false;
}

}  // namespace quarn
