// Every table that the routines of one analysis share.  One AnalysisState is
// made fresh for each call of the entry point, so every table starts cleared;
// routines take it by reference.  Units follow the unit system of the run:
// English feet, inches, kips, ksf; SI metres, millimetres, kN, kPa.
#pragma once

#include <cstdio>
#include <istream>
#include <string>

#include "state/enums.h"
#include "state/table.h"
#include "state/method_locals.h"
#include "textio/text_out.h"

namespace quarn {

// Sizes of the fixed tables.
inline constexpr int kMaxSoilRows = 80;
inline constexpr int kMaxSublayers = 500;
inline constexpr int kMaxNodes = 500;
inline constexpr int kMethodCount = 9;
inline constexpr int kMaxAreaRows = 100;
inline constexpr int kMaxMultiplierRows = 100;
inline constexpr int kMaxVerificationDepths = 100;
inline constexpr int kMaxUserTipMovements = 20;
inline constexpr int kMaxTipMovements = 100;
inline constexpr int kMaxConeRows = 1000;
inline constexpr int kTipCurvePoints = 10;

// Walks along nodes and sublayers compare depths within this tolerance, and
// it is added before every truncation to a count.
inline constexpr double kDepthTolerance = 1e-6f;
// No water table was found.
inline constexpr double kNoWaterTable = 99999.0f;
// No limit on a maximum unit friction or unit end bearing.
inline constexpr double kNoLimit = 9999999.0f;

using SublayerTable = Table<double, kMaxSublayers>;
using SublayerPairs = PairTable<kMaxSublayers>;
using NodeTable = Table<double, kMaxNodes>;

struct UnitSettings {
    int unitSystem = 0;
    std::string lengthLabel = "   ";
    std::string smallLengthLabel = "   ";
    std::string forceLabel = "   ";
    std::string stressLabel = "   ";
    std::string unitWeightLabel = "       ";
    std::string areaLabel = "   ";
    std::string modulusLabel = "   ";

    bool english() const { return unitSystem == static_cast<int>(UnitSystem::English); }
};

struct MethodFlags {
    Table<int, kMethodCount> selected;  // by MethodCode; 1 prints the method's table
};

struct AnalysisOptions {
    int loadTransferMethod = 0;  // MethodCode
    int loading = 0;             // 0 compression, 1 tension
    double tensionFactor = 0.0;
    int icpClayOption = 0;       // 1 drained, 0 undrained
    int plugOption = 0;          // 0 computed, 1 plugged, 2 unplugged
    int usaceLongPile = 0;
    int usaceCriticalDepthOption = 0;
    double usaceCriticalDepth = 0.0;
    int sideResistanceOption = 0;  // 0 unfactored, 1 reduced
    int printInterval = 0;
    int cptMethods = 0;
};

struct RunState {
    int pass = 0;
    int resultSlot = 0;     // ResultSlot of the next capacity integration
    int userUnitsDone = 0;  // 1 once the user's load-transfer units have run
};

struct PileGeometry {
    double outsideDiameter = 0.0;  // in / mm (metres in SI once the load-settlement stage converts it)
    double insideDiameter = 0.0;
    double tipArea = 0.0;          // ft2 / m2
    double modulus = 0.0;          // psi / kPa
    double length = 0.0;           // total length as read; the embedded length from the input preparation on
    double stickUp = 0.0;
    double enhancedLength = 0.0;
    double tipInsideDiameter = 0.0;
    double batter = 0.0;           // degrees as read; radians from the input preparation on
    double zeroFrictionLength = 0.0;
    double lengthIncrement = 0.0;
    double verticalIncrement = 0.0;
    int pileType = 0;
    double taperAngle = 0.0;       // degrees
    int closedEnded = 0;
    double axialArea = 0.0;        // in2 / m2
};

struct PileInputAsRead {
    double perimeter = 0.0;
    double outsideDiameter = 0.0;
    double tipArea = 0.0;  // in2 / m2
    double totalLength = 0.0;  // kept by the input preparation
    double batter = 0.0;       // degrees, kept by the input preparation
};

struct AreaTable {
    int areaOption = 0;
    int areaCount = 0;
    Table<double, kMaxAreaRows> distance;
    Table<double, kMaxAreaRows> area;
};

// The soil rows, two per layer (top row, bottom row), columns 0 to 20.
struct SoilTable {
    using Column = Table<double, kMaxSoilRows>;

    Column depth;               // 0
    Column unusedColumn1;       // 1: not read, not used
    Column soilType;            // 2
    Column earthPressure;       // 3
    Column unitWeight;          // 4
    Column frictionAngle;       // 5
    Column bearingFactor;       // 6
    Column maxUnitFriction;     // 7
    Column maxUnitBearing;      // 8
    Column shearStrength;       // 9
    Column remoldedStrength;    // 10
    Column blowCount;           // 11
    Column plasticIndex;        // 12
    Column coneResistance;      // 13
    Column userUnitFriction;    // 14
    Column userUnitBearing;     // 15
    Column frictionFactor;      // 16
    Column bearingFactorLrfd;   // 17
    Column caseOrTipMovement;   // 18
    Column peakMovement;        // 19
    Column residualRatio;       // 20

    int rowCount = 0;
    double deepestProfileDepth = 0.0;
    double waterTableDepth = 0.0;

    static constexpr int kColumnCount = 21;

    // The column by its number 0 to 20, as the input records list them.
    Column& column(int c);
    const Column& column(int c) const;
};

struct SoilRowFlags {
    Table<int, kMaxSoilRows> frictionLimitAssumed;
    Table<int, kMaxSoilRows> bearingLimitAssumed;
};

struct ConeTable {
    int count = 0;
    Table<double, kMaxConeRows> depth;
    Table<double, kMaxConeRows> coneResistance;  // psf / kPa
};

struct SegmentProfile {
    int segmentCount = 0;
    SublayerTable top;
    SublayerTable bottom;
    SublayerTable soilType;
    SublayerTable earthPressure;
    SublayerTable unitWeight;
    SublayerTable frictionAngle;
    SublayerTable bearingFactor;
    SublayerTable maxUnitFriction;
    SublayerTable maxUnitBearing;
    SublayerTable shearStrength;
    SublayerTable remoldedStrength;
    SublayerTable blowCount;
    SublayerTable plasticIndex;
    SublayerTable coneResistance;
    SublayerTable userUnitFriction;
    SublayerTable userUnitBearing;
    SublayerTable frictionFactor;
    SublayerTable bearingFactorLrfd;
    SublayerTable tomlinsonCase;
    SublayerTable tipMovementColumn;
    SublayerTable sublayerThickness;
    SublayerPairs verticalStress;
    SublayerPairs usaceStress;
};

struct NodeProfile {
    int nodeCount = 0;
    NodeTable nodeDepth;
    int printedRowCount = 0;
};

struct SideFrictionWork {
    SublayerPairs workingPair;
    NodeTable unitFriction;
    NodeTable segmentForce;
    NodeTable factoredCumulative;
    NodeTable cumulativeSide;
    NodeTable limitedUnitSide;
};

struct CapacityWork {
    SublayerPairs endBearingPair;
    SublayerPairs annulusBearing;
    NodeTable frictionAtPenetration;
    NodeTable enhancedFrictionStep;
    NodeTable plugFrictionAccumulated;
    NodeTable tipResistance;
    NodeTable tipCapacity;
    NodeTable plugLength;
};

struct MethodResults {
    Table2<double, kMaxNodes, kMethodCount> methodSideResistance;  // (node, MethodCode)
    Table2<double, kMaxNodes, kMethodCount> methodEndBearing;      // (node, MethodCode)
    Table2<double, kMaxNodes, kMethodCount> unitSideProfile;       // (node, MethodCode)
    Table2<int, kMaxNodes, kMethodCount> plugState;                // (point, ResultSlot)
    Table2<TopBottom, kMaxSublayers, 8> wallFrictionPair;         // (sublayer, ResultSlot 1..8)
    NodeTable fhwaTipCapacity;
    NodeTable usaceTipCapacity;
    NodeTable fhwaPlugLength;
    NodeTable usacePlugLength;
    NodeTable userEndBearing;
    NodeTable userSideResistance;
    NodeTable generalCapacity;
    NodeTable fhwaCapacity;
    NodeTable usaceCapacity;
    NodeTable lambdaCapacity;
    NodeTable sharedCapacity;
};

struct TzMultipliers {
    int flag = 0;
    int count = 0;
    Table<double, kMaxMultiplierRows> depth;
    Table<double, kMaxMultiplierRows> transferFactor;
    Table<double, kMaxMultiplierRows> movementFactor;
};

struct TipCurve {
    int flag = 0;
    double loadFactor = 0.0;
    double movementFactor = 0.0;
    Table<double, kTipCurvePoints> load;
    Table<double, kTipCurvePoints> movement;
};

struct TipMovements {
    int userFlag = 0;
    int userCount = 0;
    Table<double, kMaxUserTipMovements> userMovement;
    int count = 0;
    Table<double, kMaxTipMovements> movement;
    Table<double, kMaxTipMovements> tipLoad;
};

struct VerificationDepths {
    int count = 0;
    Table<double, kMaxVerificationDepths> depth;
};

struct RunFiles {
    std::string versionText = std::string(12, ' ');
    std::string inputFileName = std::string(255, ' ');
    std::string outputFileName = std::string(255, ' ');
    std::string plotFileName = std::string(255, ' ');
    std::string tableFileName = std::string(255, ' ');
    // Pieces of the last file name split for the report's file block.
    std::string pathDrive = std::string(3, ' ');
    std::string pathDirectory = std::string(256, ' ');
    std::string pathName = std::string(256, ' ');
    std::string pathExtension = std::string(5, ' ');
};

struct RunTitle {
    std::string title = std::string(255, ' ');
    std::string designer = std::string(255, ' ');
    std::string jobNumber = std::string(255, ' ');
};

// The open channels of a run.  The driver alone opens and closes the files;
// every routine writes through these.
struct RunOutput {
    TextOut report;
    TextOut plot;
    TextOut console;           // banner, progress lines and messages
    std::istream* consoleIn;   // answers to the file-name prompts

    RunOutput();
};

struct AnalysisState {
    UnitSettings units;
    MethodFlags methodFlags;
    AnalysisOptions options;
    RunState run;
    PileGeometry pile;
    PileInputAsRead pileAsRead;
    AreaTable areaTable;
    SoilTable soil;
    SoilRowFlags soilFlags;
    ConeTable cone;
    SegmentProfile profile;
    NodeProfile nodes;
    SideFrictionWork side;
    CapacityWork capacity;
    MethodResults results;
    TzMultipliers tzMultipliers;
    TipCurve tipCurve;
    TipMovements tipMovements;
    VerificationDepths verification;
    RunFiles files;
    RunTitle title;

    // Working storage that one routine keeps, cleared with the rest.
    MethodLocals locals;

    RunOutput out;

    // Cleared tables with the presets of the start of a run.
    AnalysisState();
};

// Pile diameters are in inches (English) or millimetres (SI), lengths and
// depths in feet or metres.
inline double DiameterInLengthUnits(const UnitSettings& units, double diameter) {
    return diameter / (units.english() ? 12.0 : 1000.0);
}

inline double OutsideDiameterInLengthUnits(const AnalysisState& state) {
    return DiameterInLengthUnits(state.units, state.pile.outsideDiameter);
}

}  // namespace quarn
