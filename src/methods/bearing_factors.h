// The bearing-factor tables of the design methods, each a clamped look-up by
// friction angle (degrees): API Nq, USACE Nq, Nordlund N'q, Nordlund limiting
// unit end bearing (tsf) and Nordlund alpha-t by angle and L/D.
#pragma once

namespace quarn {

double ApiNqFactor(double angle);
double UsaceNq(double angle);
double FhwaNqPrime(double angle);
double FhwaTipLimit(double angle);
double AlphaT(double angle, double lengthOverDiameter);

}  // namespace quarn
