// The plot data file's own records: the header record that opens it and the
// capacity rows that follow each printed row of a capacity table.  The host
// finds its way through the file by the counts the header carries.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

// The number of capacity tables the run prints, the rows of each, the unit
// system and the load-transfer method, as one record of four integers.
void WritePlotHeader(AnalysisState& state);

// One capacity row: position along the pile, total skin friction, end bearing
// (the self weight under tension), ultimate capacity and unit side friction.
void WriteCapacityRow(AnalysisState& state, double position, double sideResistance, double endBearing,
                      double capacity, double unitSideFriction);

}  // namespace quarn
