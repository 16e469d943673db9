// The curve stations of the load-settlement solver: three stations in every
// soil layer, whose curves are printed, and the analysis stations along the
// pile that the march reads; with the t-z table's lines, which the
// verification curves share.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

// True when soil rows r and r + 1 lie far enough apart to be a layer with
// curve stations of its own (a layer boundary, two rows at one depth, is not).
bool IsStationLayer(const SoilTable& soil, int r);

// Depths, curve shapes and friction angles of the layer stations.
void PlaceLayerStations(AnalysisState& state);

// The curves of the layer stations; the outside diameter is in the solver's unit.
void BuildLayerStationCurves(AnalysisState& state);

// The t-z table of the layer stations, to the report and the plot data file.
void PrintLayerStationTable(AnalysisState& state);

// The analysis stations from the ground surface to the pile tip, overwriting
// the layer stations; the march searches all but the last.
void BuildAnalysisStations(AnalysisState& state);

// The two heading lines of a t-z table in the report.
void PrintTzTableHeading(AnalysisState& state);

// The curve line of a t-z table: curve number, point count and depth.
void WriteTzCurveLine(TextOut& out, int number, double shownDepth);

// A station's curve line and its ten points, each to the report and then to
// the plot data file.
void PrintTzCurve(AnalysisState& state, int station, int number, double shownDepth);

}  // namespace quarn
