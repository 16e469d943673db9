// The t-z curve of one curve station and the look-ups by depth it is built
// from: the handed-over unit side friction, the soil type, the user's curve
// parameters and the user's t-z multipliers.
//
// Every depth argument is below the ground surface in the solver's units:
// inches in an English run, metres in an SI run.  The curves are in psi and
// inches (English) or kPa and metres (SI).
#pragma once

#include "state/analysis_state.h"

namespace quarn {

// The maximum unit side friction at the depth, psi or kPa.
double SideFrictionAtDepth(const AnalysisState& state, double depth);

// Layer look-ups of soil columns: interpolated within a layer, the lower
// layer's top value at a layer boundary.  0 asks the curve builder for its
// default.
double PeakMovementAtDepth(const AnalysisState& state, double depth);
double ResidualRatioAtDepth(const AnalysisState& state, double depth);
double FrictionAngleAtDepth(const AnalysisState& state, double depth);

// The soil type code of the layer at the depth, truncated (1 sand, 2 clay,
// 3 silt); at a layer boundary the upper layer's.
int SoilTypeAtDepth(const AnalysisState& state, double depth);

// The ten points of the station's curve from its maximum friction (and, for
// the USACE sand shape, its friction angle).
void BuildClayTzCurve(AnalysisState& state, int station, double peakMovement, double residualRatio);
void BuildSandTzCurve(AnalysisState& state, int station, double peakMovement);

// Scales the station's ten points by the user's multipliers at the depth.
void ApplyTzMultipliers(AnalysisState& state, int station, double depth);

// The initial stiffness of the USACE sand curve (psf per inch) by friction angle.
double UsaceSandStiffness(double frictionAngle);

// The curve of a station whose maximum friction, friction angle and soil type
// (or curve shape) are set: the curve parameters at the depth, the clay shape
// for 2 and the sand shape for any other (sand and silt), then the multipliers.
void BuildStationCurve(AnalysisState& state, int station, double depth);

// The load transfer of the station's curve at a movement; at or beyond its
// last point, the last point's.
double TransferOnCurve(const AnalysisState& state, int station, double movement);

}  // namespace quarn
