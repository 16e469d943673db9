// The plot data file's header record and capacity rows.
#include "report/plot_file.h"

#include "methods/method_selection.h"
#include "textio/layout.h"

namespace quarn {

namespace {

// Counts exactly the tables that the passes print, by the same rule.
int PrintedTableCount(const AnalysisState& state) {
    int count = 0;
    for (int c = 1; c <= kMethodCount; ++c) {
        if (TableIsPrinted(state, static_cast<MethodCode>(c))) ++count;
    }
    return count;
}

}  // namespace

void WritePlotHeader(AnalysisState& state) {
    WriteFreeForm(state.out.plot, {PrintedTableCount(state), state.nodes.printedRowCount, state.units.unitSystem,
                                   state.options.loadTransferMethod});
}

void WriteCapacityRow(AnalysisState& state, double position, double sideResistance, double endBearing,
                      double capacity, double unitSideFriction) {
    static const Layout kCapacityRow(R"(2X, F7.2, 2X, F8.1, 2X, F8.1, 2X, F9.1, 2X, F9.3)");
    Write(state.out.plot, kCapacityRow, position, sideResistance, endBearing, capacity, unitSideFriction);
}

}  // namespace quarn
