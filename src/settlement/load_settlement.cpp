// The load-settlement stage: t-z and Q-w curves, the march and the load-settlement curve.
#include "settlement/load_settlement.h"

#include <string>

#include "input/input_files.h"
#include "settlement/axial_stiffness.h"
#include "settlement/curve_stations.h"
#include "settlement/march.h"
#include "settlement/solver_units.h"
#include "settlement/tip_curve.h"
#include "state/file_names.h"
#include "state/input_error.h"
#include "textio/layout.h"

namespace quarn {

namespace {

// SI diameters are divided by 1000 to give metres, and English ones stay in inches. A second call
// would divide again, so the stage must run only once per run.
void ConvertDiametersToMetres(AnalysisState& state) {
    if (state.units.english()) return;
    state.pile.outsideDiameter /= 1000;
    state.pile.insideDiameter /= 1000;
}

// The asterisk note is always printed; the buoyancy note is printed only for loading option 1.
void PrintClosingNotes(AnalysisState& state) {
    Write(state.out.report,
          R"(/, /, 12X, "NOTES:", /, 12X, "- AN ASTERISK IS PLACED IN THE END-BEARING COLUMN", /, 12X, )"
          R"("  IF THE TIP RESISTANCE IS CONTROLLED BY THE FRICTION", /, 12X, )"
          R"("  OF SOIL PLUG INSIDE AN OPEN-ENDED PIPE PILE.", /)");
    if (state.options.loading == 1) {
        Write(state.out.report,
              R"(/, 12X, "- A NEGATIVE SELF-WEIGHT VALUE IS DUE TO THE", /, 12X, "  BOUYANCY EFFECT.", /)");
    }
}

void PrintStageBanner(AnalysisState& state) {
    Write(state.out.report,
          R"(/, /, 16X, "*************************************************", /, )"
          R"(16X, "* COMPUTE LOAD-DISTRIBUTION AND LOAD-SETTLEMENT *", /, )"
          R"(16X, "* CURVES FOR AXIAL LOADING                      *", /, )"
          R"(16X, "*************************************************", /, /)");
}

// Loads are shown in kips in English runs, while movements stay in the solver's unit. Each row
// goes to the report and then to the plot file.
void PrintLoadSettlementCurve(AnalysisState& state) {
    static const Layout kRow(R"(E17.4, 3E16.4)");
    const UnitSettings& u = state.units;
    Write(state.out.report, R"(/, /, /, 22X, "LOAD VERSUS SETTLEMENT CURVE", /, 22X, "****************************")");
    Write(state.out.report, R"(/, /, /, 8X, "TOP  LOAD     TOP MOVEMENT       TIP  LOAD ", 5X, "TIP MOVEMENT")");
    Write(state.out.report, R"(11X, A3, 13X, A3, 14X, A3, 12X, A3)", u.forceLabel, MovementLabel(u), u.forceLabel,
          MovementLabel(u));
    const LoadSettlement& ls = state.locals.settlement.loadSettlement;
    const TipMovements& tips = state.tipMovements;
    for (int k = 1; k <= tips.count; ++k) {
        try {
            for (TextOut* out : {&state.out.report, &state.out.plot}) {
                Write(*out, kRow, ShownLoad(state, ls.topLoad(k)), ls.topMovement(k),
                      ShownLoad(state, tips.tipLoad(k)), tips.movement(k));
            }
        } catch (const ComputationError& e) {
            // The rethrown error names the row's tip movement number.
            throw e.Within("the load-settlement curve, tip movement no. " + std::to_string(k));
        }
    }
}

}  // namespace

// The area rows are needed only for an area option of 2 or more. The tip count is checked only
// when the user's own tip movements are in use.
void CheckCurveInput(const AnalysisState& state) {
    const std::string file = TrimmedName(state.files.inputFileName);
    const AreaTable& areas = state.areaTable;
    if (areas.areaOption >= 2 && areas.areaCount < 1) {
        throw InputError(file, "area table: area option " + std::to_string(areas.areaOption) +
                                   " needs at least one row, but the area count is " +
                                   std::to_string(areas.areaCount));
    }
    const TipMovements& tips = state.tipMovements;
    if (tips.userFlag > 0 && (tips.userCount < 0 || tips.userCount > kMaxSettlementPoints)) {
        throw InputError(file, "tip movements: a count of " + std::to_string(tips.userCount) +
                                   " is outside 0 to " + std::to_string(kMaxSettlementPoints));
    }
}

// The order of these steps matters. Layer stations are placed before the diameters change unit,
// and their curves are built after it. The analysis stations overwrite the layer stations only
// after the layer table is printed. The tip curve reads the analysis stations' friction angle, and
// the march needs the stiffness, the tip curve and the tip movements.
void SolveLoadSettlement(AnalysisState& state) {
    state.locals.settlement.loadSettlement.segmentCount = state.nodes.printedRowCount;
    SetUnitLabels(state.units);
    PlaceLayerStations(state);
    ConvertDiametersToMetres(state);
    BuildLayerStationCurves(state);
    PrintLayerStationTable(state);
    BuildAnalysisStations(state);
    BuildStiffnessTable(state);
    BuildTipCurve(state);
    PrintTipCurve(state);
    ChooseTipMovements(state);
    try {
        MarchLoadSettlement(state);
    } catch (const ComputationError& e) {
        throw e.Within("the load distribution along the pile");
    }
}

void RunLoadSettlement(AnalysisState& state) {
    // This check runs before anything is written, so unusable curve data throws before the notes
    // or the banner reach the report.
    CheckCurveInput(state);
    PrintClosingNotes(state);
    PrintStageBanner(state);
    SolveLoadSettlement(state);
    PrintLoadSettlementCurve(state);
}

}  // namespace quarn
