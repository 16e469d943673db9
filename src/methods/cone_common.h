// What the four cone-based methods (NGI-05, ICP-05, Fugro-04, UWA-05) share:
// the one frame that walks the sublayers with a method's sand and clay rules
// and ends in the accumulation along the pile, the position rules of a
// sublayer (distance to the tip, equivalent radius), and the clay rule that
// ICP, Fugro and UWA use alike.
#pragma once

#include "state/analysis_state.h"

namespace quarn {

// What a method's rule knows of one sublayer besides the shared tables.
struct ConeSublayer {
    int index = 0;
    double referencePressure = 0.0;  // pa: ksf / kPa
    double tipDistance = 0.0;        // h: in / mm along the pile, zero or negative below the tip
    double equivalentRadius = 0.0;   // R*: in / mm
};

// The two pairs a rule gives for one sublayer: the unit friction on the
// outside of the pile and on the inside wall of an open-ended pile.
struct ConeFriction {
    TopBottom outside;
    TopBottom insideWall;
};

// The usual case: the inside wall carries the outside friction.
inline ConeFriction OnBothWalls(TopBottom pair) { return {pair, pair}; }

using ConeRule = ConeFriction (*)(AnalysisState& state, const ConeSublayer& sublayer);

struct ConeMethod {
    MethodCode code;
    ConeRule sandRule;
    ConeRule clayRule;  // clay and silt
};

// The frame of every cone method: each sublayer 1..segmentCount by its rule
// into the working pair and the method's wall-friction pair, then the shared
// accumulation along the pile into the method's column.
void RunConeMethod(AnalysisState& state, const ConeMethod& method);

// pa of the side-friction rules: 2.0885546 ksf in English, 100 kPa in SI.
double ConeReferencePressure(const UnitSettings& units);

// Clay and silt take the clay rule: a soil type code above 1, by more than
// 1e-6 in SI and by any amount in English.
bool TakesClayRule(const AnalysisState& state, int i);

// h of sublayer i: from its top node, (i - 1) increments along the pile, to
// the tip, in inches or millimetres.
double TipDistance(const AnalysisState& state, int i);

// h as the sand rules use it: at least 1e-5, so that ratios stay positive at
// and below the tip.
double SandTipDistance(double tipDistance);

// R* = square root of (D^2 - Di^2) / 4, with the tip inside diameter; D/2
// for a closed end.
double EquivalentRadius(const PileGeometry& pile);

// tan(phi - 5 degrees), the interface friction of sand in ICP and UWA.
double SandInterfaceTangent(double frictionAngle);

// Interface friction angle of clay (degrees) by plasticity index: 34 at or
// below 0, 8.5 above 80, linear between the points of the chart.
double ClayInterfaceAngle(double plasticIndex);

// Raises the bottom stress of clay sublayer i to at least 1e-10 in the
// profile, where the methods after this one read it too; returns it.
double FloorClayBottomStress(AnalysisState& state, int i);

// log10(su / sr); 0 where either strength is 0 or less.
double SensitivityTerm(double shearStrength, double remoldedStrength);

// The clay rule of ICP, Fugro and UWA; writes the report line of a clay
// sublayer without a plasticity index.
ConeFriction ConeClayRule(AnalysisState& state, const ConeSublayer& sublayer);

}  // namespace quarn
