// Small hand-made profiles for the tests of the cone-based methods: a pile
// and a few sublayers written straight into a fresh analysis state, as the
// profile builder and the first capacity integration of a pass leave them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "state/analysis_state.h"

namespace quarn::testing {

struct ConeSublayerRow {
    double soilType = kSand;
    double stressTop = 0.0;  // ksf / kPa
    double stressBottom = 0.0;
    double cone = 0.0;       // the sublayer's own cone resistance, psf / kPa
    double blowCount = 0.0;  // N in sand, the yield stress ratio in clay
    double frictionAngle = 0.0;
    double shearStrength = 0.0;
    double remoldedStrength = 0.0;
    double plasticIndex = 0.0;
};

struct ConePile {
    UnitSystem units = UnitSystem::English;
    int loading = 0;                 // 1 tension
    double length = 0.0;             // embedded length, ft / m
    double increment = 1.0;          // along the pile, ft / m
    double verticalIncrement = 0.0;  // 0: a vertical pile, the increment itself
    double outsideDiameter = 24.0;   // in / mm
    double tipInsideDiameter = 0.0;  // 0: closed end
    int pileType = 1;                // 1 steel pipe, 2 timber, 3 precast concrete
};

inline std::unique_ptr<AnalysisState> MakeConeState(const ConePile& pile, const std::vector<ConeSublayerRow>& rows) {
    auto state = std::make_unique<AnalysisState>();
    AnalysisState& s = *state;
    s.units.unitSystem = static_cast<int>(pile.units);
    s.options.loading = pile.loading;
    s.options.cptMethods = 1;
    s.pile.length = pile.length;
    s.pile.lengthIncrement = pile.increment;
    s.pile.verticalIncrement = pile.verticalIncrement > 0.0 ? pile.verticalIncrement : pile.increment;
    s.pile.outsideDiameter = pile.outsideDiameter;
    s.pile.tipInsideDiameter = pile.tipInsideDiameter;
    s.pile.pileType = pile.pileType;
    s.nodes.nodeCount = static_cast<int>(pile.length / pile.increment + kDepthTolerance) + 1;

    SegmentProfile& p = s.profile;
    p.segmentCount = static_cast<int>(rows.size());
    for (int i = 1; i <= p.segmentCount; ++i) {
        const ConeSublayerRow& row = rows[static_cast<std::size_t>(i - 1)];
        p.top(i) = (i - 1) * s.pile.verticalIncrement;
        p.bottom(i) = i * s.pile.verticalIncrement;
        p.sublayerThickness(i) = s.pile.verticalIncrement;
        p.frictionFactor(i) = 1.0;
        p.soilType(i) = row.soilType;
        p.verticalStress(i) = {row.stressTop, row.stressBottom};
        p.coneResistance(i) = row.cone;
        p.blowCount(i) = row.blowCount;
        p.frictionAngle(i) = row.frictionAngle;
        p.shearStrength(i) = row.shearStrength;
        p.remoldedStrength(i) = row.remoldedStrength;
        p.plasticIndex(i) = row.plasticIndex;
    }
    s.out.report.CollectInMemory();
    return state;
}

// n copies of one row: a uniform profile whose sublayers differ only in depth.
inline std::vector<ConeSublayerRow> UniformRows(int n, const ConeSublayerRow& row) {
    return std::vector<ConeSublayerRow>(static_cast<std::size_t>(n), row);
}

// The report's lines as written so far.
inline std::vector<std::string> ReportLines(const AnalysisState& state) {
    std::vector<std::string> lines;
    const std::string& text = state.out.report.Collected();
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// The shared accumulation along the pile writes the vertical node positions;
// while it is not built yet a method leaves node 2 at 0.
inline bool AccumulationRan(const AnalysisState& state) {
    return state.nodes.nodeCount >= 2 && state.nodes.nodeDepth(2) != 0.0;
}

}  // namespace quarn::testing
