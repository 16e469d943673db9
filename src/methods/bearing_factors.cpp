// The bearing-factor tables of the design methods.
#include "methods/bearing_factors.h"

namespace quarn {

double ApiNqFactor(double angle) {
    (void)angle;
    return 0.0;
}

double UsaceNq(double angle) {
    (void)angle;
    return 0.0;
}

double FhwaNqPrime(double angle) {
    (void)angle;
    return 0.0;
}

double FhwaTipLimit(double angle) {
    (void)angle;
    return 0.0;
}

double AlphaT(double angle, double lengthOverDiameter) {
    (void)angle;
    (void)lengthOverDiameter;
    return 0.0;
}

}  // namespace quarn
