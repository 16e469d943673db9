// The friction angle of a soil estimated from its standard penetration blow
// count and its effective overburden stress.
#pragma once

namespace quarn {

// Friction angle in degrees from the blow count and the effective vertical
// stress in psi: three curves for 0, 20 and 40 psi blended in stress, then
// capped by a bound that falls with the stress.  Callers pass a blow count
// above 0.
double FrictionAngleFromBlowCount(double blowCount, double stressPsi);

}  // namespace quarn
