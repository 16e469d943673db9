// Working storage of the load-transfer curves, the load-settlement march and
// the verification curves.  English runs hold inches, pounds and psi here,
// SI runs metres, kN and kPa.
#pragma once

#include "state/table.h"

namespace quarn {

inline constexpr int kMaxTzStations = 500;
inline constexpr int kTzCurvePoints = 10;
inline constexpr int kMaxStiffnessRows = 100;
inline constexpr int kMaxSettlementPoints = 20;

// The curve stations: first the layer stations, then the analysis stations of
// the march, last the verification depths, each set overwriting the table.
struct TzStations {
    using Column = Table<double, kMaxTzStations>;
    using Curve = Table2<double, kMaxTzStations, kTzCurvePoints>;  // (station, point)

    int stationCount = 0;
    Column depth;        // vertically below the pile head
    Column groundDepth;  // below the ground surface, as the curve routines take it
    Table<int, kMaxTzStations> curveNumber;
    Table<int, kMaxTzStations> pointCount;
    Table<int, kMaxTzStations> soilType;  // the curve shape (1 sand, 2 clay) or the soil type code
    Column maxFriction;
    Column frictionAngle;  // degrees
    Curve transfer;        // load transfer t
    Curve movement;        // movement z
};

struct LoadSettlement {
    int segmentCount = 0;  // N, the pile segments of the march
    // AE against the position along the pile from the head; stiffnessRows is
    // the number of rows held.
    int stiffnessRows = 0;
    Table<double, kMaxStiffnessRows> stiffness;
    Table<double, kMaxStiffnessRows> stiffnessPosition;
    double skinDiameter = 0.0;
    int pointCount = 0;
    Table<double, kMaxSettlementPoints> topLoad;
    Table<double, kMaxSettlementPoints> topMovement;
};

struct LoadSettlementLocals {
    // Load and movement at the nodes between the segments, node 1 at the tip.
    Table<double, kMaxTzStations + 1> nodeLoad;
    Table<double, kMaxTzStations + 1> nodeMovement;
};

struct VerificationLocals {
    Table<int, 100> depthValid;  // 1 for a depth inside the soil profile
};

struct SettlementLocals {
    TzStations stations;
    LoadSettlement loadSettlement;
    LoadSettlementLocals march;
    VerificationLocals verification;
};

}  // namespace quarn
