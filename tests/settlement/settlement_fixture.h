// Small hand-made analysis states for the tests of the load-transfer curves
// and the load-settlement stage: the report and the plot data file collect
// their lines in memory.
#pragma once

#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "input/input_files.h"
#include "state/analysis_state.h"

namespace quarn::testing {

struct SoilRow {
    double depth;
    double soilType;
    double frictionAngle = 0.0;
    double peakMovement = 0.0;
    double residualRatio = 0.0;
};

inline std::unique_ptr<AnalysisState> NewState(UnitSystem system) {
    auto state = std::make_unique<AnalysisState>();
    state->units.unitSystem = static_cast<int>(system);
    SetUnitLabels(state->units);
    state->out.report.CollectInMemory("\n");
    state->out.plot.CollectInMemory("\n");
    state->files.inputFileName = "pile.in" + std::string(248, ' ');
    return state;
}

inline void SetSoil(AnalysisState& state, std::initializer_list<SoilRow> rows) {
    int r = 0;
    for (const SoilRow& row : rows) {
        ++r;
        state.soil.depth(r) = row.depth;
        state.soil.soilType(r) = row.soilType;
        state.soil.frictionAngle(r) = row.frictionAngle;
        state.soil.peakMovement(r) = row.peakMovement;
        state.soil.residualRatio(r) = row.residualRatio;
    }
    state.soil.rowCount = r;
    state.soil.deepestProfileDepth = state.soil.depth(r);
}

// Nodes at the given positions along the pile (feet or metres) with the
// handed-over unit side friction (ksf or kPa) at each.
inline void SetNodes(AnalysisState& state, std::initializer_list<double> positions,
                     std::initializer_list<double> unitFriction) {
    int j = 0;
    for (double p : positions) state.nodes.nodeDepth(++j) = p;
    state.nodes.nodeCount = j;
    j = 0;
    for (double f : unitFriction) state.side.limitedUnitSide(++j) = f;
}

// Evenly spaced nodes 0, dx, 2 dx, ... with one unit side friction.
inline void SetUniformNodes(AnalysisState& state, int count, double spacing, double unitFriction) {
    for (int j = 1; j <= count; ++j) {
        state.nodes.nodeDepth(j) = (j - 1) * spacing;
        state.side.limitedUnitSide(j) = unitFriction;
    }
    state.nodes.nodeCount = count;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace quarn::testing
