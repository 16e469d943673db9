// The capacity tables of the report: for one design method, a boxed title, the
// column heading of the table's shape and one row per printed node, each row
// followed by its capacity row in the plot data file.
#pragma once

#include <vector>

#include "profile/sublayer_walk.h"
#include "state/analysis_state.h"

namespace quarn {

// Where one method's table finds its values, all by node.  The arrays belong
// to the method's routine, its capacity integration or the driver's factoring
// (which writes the end bearing and the capacity in place); the shared ones
// are overwritten by the next method, so a table is printed while they still
// hold its own method's values.
struct CapacityTableSource {
    int slot;                            // ResultSlot: the plug state's column
    const NodeTable& sideResistance;     // total skin friction, factored
    NodeTable& endBearing;               // factored end bearing, or the self weight under tension
    NodeTable& capacity;                 // ultimate capacity
    const NodeTable* plugLength;         // none for the user's load-transfer units
    const NodeTable& unitSideFriction;   // the fifth value of the capacity row
    // The user's units give their unit side friction by sublayer: a node
    // reads the sublayer below it, the last one when the node has none.
    const SegmentProfile* bySublayer;

    double UnitSideFrictionAt(int j) const {
        return unitSideFriction(bySublayer != nullptr ? SublayerBelowNode(*bySublayer, j) : j);
    }
};

CapacityTableSource TableSourceOf(AnalysisState& state, MethodCode method);

// The nodes a capacity table prints: 1, 1 + k, 1 + 2k, ... and always the last
// one, k being the print interval (an interval below 1 is taken as 1).
std::vector<int> PrintedNodes(int nodeCount, int printInterval);

// Prints the method's table into the report and its rows into the plot data
// file.  The node positions must be lengths along the pile.
void PrintCapacityTable(AnalysisState& state, MethodCode method);

}  // namespace quarn
