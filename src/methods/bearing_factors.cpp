// The bearing-factor tables of the design methods, each a clamped look-up.
#include "methods/bearing_factors.h"

#include <array>

#include "methods/clamped_lookup.h"

namespace quarn {

namespace {

// API bearing capacity factor Nq by soil-pile friction angle.
constexpr std::array<double, 5> kApiNqAngle{15.0f, 20.0f, 25.0f, 30.0f, 35.0f};
constexpr std::array<double, 5> kApiNq{8.0f, 12.0f, 20.0f, 40.0f, 50.0f};

// USACE bearing capacity factor Nq by friction angle.
constexpr std::array<double, 13> kUsaceNqAngle{0.0f,  5.0f,  10.0f, 15.0f, 20.0f, 30.0f, 32.0f,
                                               36.0f, 38.0f, 39.0f, 40.0f, 45.0f, 50.0f};
constexpr std::array<double, 13> kUsaceNq{1.0f,  1.6f,  2.7f,  4.4f,  7.4f,   23.0f, 30.0f,
                                          56.0f, 68.0f, 79.0f, 88.0f, 200.0f, 415.1f};

// Nordlund bearing capacity factor N'q by friction angle.
constexpr std::array<double, 13> kNqPrimeAngle{15.0f, 17.5f, 20.0f, 22.5f, 25.0f, 27.5f, 30.0f,
                                               32.5f, 35.0f, 37.5f, 40.0f, 42.5f, 45.0f};
constexpr std::array<double, 13> kNqPrime{4.8f,  6.2f,  8.2f,  12.0f,  15.0f,  21.0f, 30.0f,
                                          43.0f, 64.0f, 98.0f, 160.0f, 265.0f, 475.0f};

// Nordlund limiting unit end bearing (tsf) by friction angle.
constexpr std::array<double, 12> kTipLimitAngle{30.0f, 31.25f, 32.5f, 33.75f, 35.0f,  36.25f,
                                                37.5f, 38.75f, 40.0f, 41.25f, 42.5f, 43.75f};
constexpr std::array<double, 12> kTipLimit{6.66f,  11.25f, 20.0f,  32.5f,  53.8f,  81.3f,
                                           117.5f, 159.5f, 208.8f, 262.5f, 318.8f, 368.8f};

// Nordlund alpha-t by friction angle, one column per ratio L/D.
constexpr std::array<double, 13> kAlphaTAngle{20.0f, 20.5f, 22.5f, 25.0f, 27.5f, 30.0f, 32.5f,
                                              35.0f, 36.5f, 37.5f, 40.0f, 42.5f, 45.0f};
constexpr std::array<double, 3> kAlphaTRatio{20.0f, 30.0f, 45.0f};
constexpr std::array<std::array<double, 13>, 3> kAlphaT{{
    {0.365f, 0.375f, 0.416f, 0.47f, 0.525f, 0.58f, 0.637f, 0.68f, 0.7f, 0.715f, 0.75f, 0.78f, 0.8f},
    {0.256f, 0.267f, 0.319f, 0.389f, 0.4f, 0.52f, 0.605f, 0.67f, 0.7f, 0.715f, 0.75f, 0.78f, 0.8f},
    {0.177f, 0.19f, 0.242f, 0.318f, 0.4f, 0.49f, 0.578f, 0.66f, 0.7f, 0.715f, 0.75f, 0.78f, 0.8f},
}};

}  // namespace

double ApiNqFactor(double angle) { return ClampedLookUp(kApiNqAngle, kApiNq, angle); }

double UsaceNq(double angle) { return ClampedLookUp(kUsaceNqAngle, kUsaceNq, angle); }

double FhwaNqPrime(double angle) { return ClampedLookUp(kNqPrimeAngle, kNqPrime, angle); }

double FhwaTipLimit(double angle) { return ClampedLookUp(kTipLimitAngle, kTipLimit, angle); }

// Each L/D column is looked up by angle, then the three column values are
// looked up by L/D: a clamped bilinear look-up.
double AlphaT(double angle, double lengthOverDiameter) {
    std::array<double, 3> byRatio{};
    for (std::size_t c = 0; c < byRatio.size(); ++c) byRatio[c] = ClampedLookUp(kAlphaTAngle, kAlphaT[c], angle);
    return ClampedLookUp(kAlphaTRatio, byRatio, lengthOverDiameter);
}

}  // namespace quarn
