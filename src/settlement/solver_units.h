// The solver's units against those of the input and of the printed tables:
// an English run computes in inches and pounds and shows feet and kips; an SI
// run computes and shows metres and kN.
#pragma once

#include <string>

#include "state/analysis_state.h"

namespace quarn {

// A length of the input (feet or metres) in the solver's unit (inches or metres).
inline double SolverLength(const AnalysisState& state, double length) {
    return state.units.english() ? length * 12 : length;
}

// A position or depth of the solver shown in feet or metres.
inline double ShownLength(const AnalysisState& state, double length) {
    return state.units.english() ? length / 12 : length;
}

// A load of the solver (pounds or kN) shown in kips or kN.
inline double ShownLoad(const AnalysisState& state, double load) {
    return state.units.english() ? load / 1000 : load;
}

// Movements are shown in inches (English) or metres (SI).
inline const std::string& MovementLabel(const UnitSettings& units) {
    return units.english() ? units.smallLengthLabel : units.lengthLabel;
}

}  // namespace quarn
