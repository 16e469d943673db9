// The charts of the FHWA side friction: Tomlinson's adhesion factor in clay,
// and Nordlund's delta/phi, K-delta and the correction factor CF on K-delta in
// sand.  Each chart is a table of constants read by one clamped look-up, so
// every chart holds its end values outside the range it is drawn for.
#pragma once

namespace quarn {

// An undrained shear strength in the run's stress unit (ksf, or kPa when
// unitSystem is 2) in ksf, the unit Tomlinson's charts and rules are drawn in.
double ShearStrengthInKsf(double su, int unitSystem);

// Tomlinson's adhesion factor alpha for an undrained shear strength su in the
// run's stress unit (ksf, or kPa when unitSystem is 2) and an embedment ratio.
// Case 1: sand or sandy gravel over stiff clay.
double TomlinsonAlphaCase1(double su, double embedmentRatio, int unitSystem);
// Case 2: soft clay or silt over stiff clay.
double TomlinsonAlphaCase2(double su, double embedmentRatio, int unitSystem);
// Case 3: stiff clay without overlying strata.
double TomlinsonAlphaCase3(double su, double embedmentRatio, int unitSystem);

// Nordlund's ratio of the interface friction angle to the soil's friction
// angle, by displaced volume (ft^3/ft) and pile type 1 to 7.  Any other pile
// type is an input error.
double DeltaOverPhi(double volume, int pileType);

// Nordlund's K-delta at a taper angle (degrees) and a displaced volume
// (ft^3/ft), one chart per friction angle of 25, 30, 35 and 40 degrees.
double KDelta25(double taperAngle, double volume);
double KDelta30(double taperAngle, double volume);
double KDelta35(double taperAngle, double volume);
double KDelta40(double taperAngle, double volume);

// The correction factor CF on K-delta for a ratio delta/phi and a friction
// angle (degrees).
double KDeltaCorrection(double deltaOverPhi, double frictionAngle);

}  // namespace quarn
