// The tip load-movement (Q-w) curve and the tip movements of the
// load-settlement curve, in pounds and inches (English) or kN and metres (SI).
#pragma once

#include "state/analysis_state.h"

namespace quarn {

// The ten points of the Q-w curve from the handed-over end bearing at the tip;
// needs the analysis stations (the USACE sand tip reads a friction angle).
void BuildTipCurve(AnalysisState& state);

// The Q-w table, to the report and the plot data file.
void PrintTipCurve(AnalysisState& state);

// The user's tip movements, else the defaults; the count line of the plot data file.
void ChooseTipMovements(AnalysisState& state);

// The tip load at a tip movement: linear in the curve, the last point's load
// beyond it.
double TipLoadAt(const AnalysisState& state, double tipMovement);

// The soil type code, truncated, of the first soil row at or below the tip.
int TipSoilType(const AnalysisState& state);

}  // namespace quarn
