// A fresh analysis state: every table cleared, then the presets of a run.
#include "state/analysis_state.h"

#include <iostream>

namespace quarn {

// The non-const overload forwards to the const one and casts the constness away, so the
// number-to-column mapping is written once.
SoilTable::Column& SoilTable::column(int c) {
    return const_cast<Column&>(static_cast<const SoilTable&>(*this).column(c));
}

const SoilTable::Column& SoilTable::column(int c) const {
    // Numbers follow the order the input records list the columns, e.g. column(5) is the friction
    // angle; column 1 maps to a member that is not read or used.
    switch (c) {
        case 0: return depth;
        case 1: return unusedColumn1;
        case 2: return soilType;
        case 3: return earthPressure;
        case 4: return unitWeight;
        case 5: return frictionAngle;
        case 6: return bearingFactor;
        case 7: return maxUnitFriction;
        case 8: return maxUnitBearing;
        case 9: return shearStrength;
        case 10: return remoldedStrength;
        case 11: return blowCount;
        case 12: return plasticIndex;
        case 13: return coneResistance;
        case 14: return userUnitFriction;
        case 15: return userUnitBearing;
        case 16: return frictionFactor;
        case 17: return bearingFactorLrfd;
        case 18: return caseOrTipMovement;
        case 19: return peakMovement;
        case 20: return residualRatio;
        // Any number outside 0 to 20, such as 21 or -1, goes to ThrowTableIndexError with the
        // highest valid number, 20.
        default: ThrowTableIndexError(c, kColumnCount - 1);
    }
}

// Console answers are read from std::cin, and console lines go to stdout.
RunOutput::RunOutput() : consoleIn(&std::cin) { console.AttachStream(stdout, "\n"); }

AnalysisState::AnalysisState() {
    // Until a water table is found, its depth reads as kNoWaterTable; the tension factor is preset
    // to 1.0 instead of its member default 0.0.
    soil.waterTableDepth = kNoWaterTable;
    options.tensionFactor = 1.0f;
}

}  // namespace quarn
