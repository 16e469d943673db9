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

// A length of the solver in the input's unit, feet or metres: the unit in
// which the soil rows and the multiplier rows are looked up by depth, and in
// which the tables show depths and positions.
inline double InputLength(const AnalysisState& state, double length) {
    return state.units.english() ? length / 12 : length;
}

// A load of the solver (pounds or kN) shown in kips or kN.
inline double ShownLoad(const AnalysisState& state, double load) {
    return state.units.english() ? load / 1000 : load;
}

inline constexpr double kInchesPerMetre = 39.37f;

// A movement that the curve shapes fix in inches, in the solver's unit.
inline double MovementFromInches(const AnalysisState& state, double inches) {
    return state.units.english() ? inches : inches / kInchesPerMetre;
}

// The t-z and Q-w curves take the USACE shapes when USACE carries the load
// transfer, and the default shapes for every other method.
inline bool UsesUsaceShapes(const AnalysisState& state) {
    return state.options.loadTransferMethod == Code(MethodCode::Usace);
}

// Movements are shown in inches (English) or metres (SI).
inline const std::string& MovementLabel(const UnitSettings& units) {
    return units.english() ? units.smallLengthLabel : units.lengthLabel;
}

}  // namespace quarn
