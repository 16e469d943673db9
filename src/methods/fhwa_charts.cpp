// The charts of the FHWA side friction as constant tables.  The chart values
// are decimal constants held in double precision exactly as the charts are
// drawn; each chart is a family of curves on one abscissa axis, one curve per
// value of its parameter, and is read by the same clamped look-up twice: along
// every curve at the abscissa, then across the curves at the parameter.
#include "methods/fhwa_charts.h"

#include <array>
#include <cstddef>
#include <string>

#include "driver/input_error.h"
#include "state/enums.h"

namespace quarn {
namespace {

// Linear interpolation between tabulated points that holds the end values:
// at or below the first abscissa the first value, at or beyond the last the
// last, between x(k - 1) <= x < x(k) the straight line through the two points.
template <std::size_t N>
double ClampedLookUp(const std::array<double, N>& xs, const std::array<double, N>& ys, double x) {
    if (x <= xs.front()) return ys.front();
    for (std::size_t k = 1; k < N; ++k) {
        if (x < xs[k]) return ys[k - 1] + (ys[k] - ys[k - 1]) * (x - xs[k - 1]) / (xs[k] - xs[k - 1]);
    }
    return ys.back();
}

// Curves drawn on one abscissa axis, each for one value of a parameter.
template <std::size_t NX, std::size_t NC>
struct CurveFamily {
    std::array<double, NX> abscissa;
    std::array<double, NC> parameter;
    std::array<std::array<double, NX>, NC> curve;
};

// Every curve read at x, then the readings joined by a straight line in the
// parameter p between the two curves that bracket it (the end curves outside).
template <std::size_t NX, std::size_t NC>
double ReadFamily(const CurveFamily<NX, NC>& family, double x, double p) {
    std::array<double, NC> atX{};
    for (std::size_t c = 0; c < NC; ++c) atX[c] = ClampedLookUp(family.abscissa, family.curve[c], x);
    return ClampedLookUp(family.parameter, atX, p);
}

// Tomlinson's charts are drawn in ksf.
constexpr double kKpaPerKsf = 47.88f;

// Adhesion factor by su (ksf), one curve per embedment ratio.
constexpr std::array<double, 10> kAdhesionStrength{0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5};

constexpr CurveFamily<10, 3> kSandOverStiffClay{
    kAdhesionStrength,
    {10, 20, 40},
    {{
        {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
        {1.0, 1.0, 1.0, 1.0, 0.95, 0.875, 0.75, 0.75, 0.75, 0.75},
        {1.0, 1.0, 0.9, 0.815, 0.68, 0.5, 0.44, 0.4, 0.4, 0.4},
    }},
};

constexpr CurveFamily<10, 2> kSoftClayOverStiffClay{
    kAdhesionStrength,
    {10, 20},
    {{
        {0.7, 0.519, 0.398, 0.334, 0.298, 0.272, 0.246, 0.226, 0.206, 0.186},
        {0.97, 0.84, 0.746, 0.694, 0.675, 0.656, 0.626, 0.599, 0.568, 0.54},
    }},
};

constexpr CurveFamily<10, 2> kStiffClay{
    kAdhesionStrength,
    {10, 40},
    {{
        {1.0, 0.984, 0.923, 0.829, 0.688, 0.443, 0.303, 0.245, 0.238, 0.238},
        {1.0, 1.0, 1.0, 1.0, 0.9, 0.701, 0.502, 0.388, 0.315, 0.299},
    }},
};

double AdhesionFactor(const auto& chart, double su, double embedmentRatio, int unitSystem) {
    const double suKsf = unitSystem == static_cast<int>(UnitSystem::SI) ? su / kKpaPerKsf : su;
    return ReadFamily(chart, suKsf, embedmentRatio);
}

// delta/phi by displaced volume (ft^3/ft), one column per pile type: 1 steel
// pipe or the straight part of a monotube, 2 timber, 3 precast concrete,
// 4 step-taper, 5 uniform taper, 6 H-pile, 7 the tapered part of a monotube.
constexpr int kPileTypeCount = 7;
constexpr std::array<double, 13> kDeltaVolume{0.08, 0.1, 0.2, 0.3, 0.4, 0.52, 0.6, 0.8, 1, 1.2, 1.4, 1.6, 1.9};
constexpr std::array<std::array<double, 13>, kPileTypeCount> kDeltaRatio{{
    {0.342, 0.342, 0.342, 0.342, 0.41, 0.476, 0.516, 0.593, 0.652, 0.697, 0.733, 0.763, 0.798},
    {0.404, 0.404, 0.404, 0.404, 0.466, 0.527, 0.562, 0.637, 0.693, 0.734, 0.766, 0.793, 0.825},
    {0.466, 0.466, 0.466, 0.466, 0.525, 0.59, 0.63, 0.708, 0.767, 0.813, 0.848, 0.877, 0.914},
    {0.571, 0.571, 0.571, 0.571, 0.637, 0.699, 0.736, 0.814, 0.873, 0.917, 0.953, 0.985, 1.024},
    {0.801, 0.801, 0.801, 0.801, 0.845, 0.895, 0.925, 0.994, 1.053, 1.11, 1.159, 1.207, 1.27},
    {0.727, 0.747, 0.827, 0.8875, 0.933, 0.972, 0.98, 0.98, 0.98, 0.98, 0.98, 0.98, 0.98},
    {0.643, 0.643, 0.643, 0.643, 0.696, 0.757, 0.792, 0.86, 0.916, 0.958, 0.994, 1.024, 1.062},
}};

// K-delta by taper angle (degrees), one curve per displaced volume (ft^3/ft).
constexpr CurveFamily<10, 3> kKDelta25{
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1, 1.2},
    {0.1, 1, 10},
    {{
        {0.7, 0.739, 0.817, 0.922, 1.042, 1.194, 1.4, 1.808, 2.322, 2.917},
        {0.85, 0.902, 0.992, 1.085, 1.206, 1.353, 1.536, 1.886, 2.337, 2.917},
        {1, 1.05, 1.136, 1.237, 1.349, 1.478, 1.646, 1.944, 2.316, 2.917},
    }},
};

constexpr CurveFamily<14, 3> kKDelta30{
    {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1, 1.2, 1.4, 1.6, 1.8, 1.9},
    {0.1, 1, 10},
    {{
        {0.85, 1.043, 1.26, 1.551, 2.017, 2.56, 3.18, 4.332, 5.36, 5.934, 6.244, 6.399, 6.487, 6.494},
        {1.15, 1.408, 1.629, 1.958, 2.435, 2.928, 3.444, 4.421, 5.36, 5.934, 6.244, 6.399, 6.487, 6.494},
        {1.45, 1.745, 1.978, 2.339, 2.746, 3.18, 3.638, 4.499, 5.36, 5.934, 6.244, 6.399, 6.487, 6.494},
    }},
};

constexpr CurveFamily<13, 3> kKDelta35{
    {0, 0.1, 0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.75, 0.88, 1, 1.11, 2},
    {0.1, 1, 10},
    {{
        {1.15, 1.47, 2, 2.32, 2.9, 4.18, 5.42, 6.81, 8.55, 9.75, 10.18, 10.34, 10.34},
        {1.75, 2.01, 2.59, 2.98, 3.56, 4.66, 5.65, 6.85, 8.55, 9.75, 10.18, 10.34, 10.34},
        {2.35, 2.76, 3.37, 3.72, 4.26, 5.19, 6.08, 7.12, 8.55, 9.75, 10.18, 10.34, 10.34},
    }},
};

constexpr CurveFamily<10, 3> kKDelta40{
    {0, 0.1, 0.15, 0.22, 0.3, 0.4, 0.43, 0.5, 0.56, 2},
    {0.1, 1, 10},
    {{
        {1.7, 5.12, 7.36, 10.56, 13.6, 15.84, 16.64, 17.28, 17.54, 17.54},
        {3, 6.352, 8, 10.56, 13.6, 15.84, 16.64, 17.28, 17.54, 17.54},
        {4.3, 7.04, 8.48, 10.56, 13.6, 15.84, 16.64, 17.28, 17.54, 17.54},
    }},
};

// CF by friction angle (degrees), one curve per value of delta/phi.
constexpr CurveFamily<9, 7> kCorrectionFactor{
    {14, 18, 22, 26, 30, 34, 38, 42, 45},
    {0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4},
    {{
        {0.83, 0.77, 0.71, 0.64, 0.58, 0.5, 0.42, 0.32, 0.24},
        {0.9, 0.85, 0.8, 0.74, 0.69, 0.63, 0.56, 0.49, 0.43},
        {0.95, 0.92, 0.89, 0.85, 0.82, 0.77, 0.72, 0.66, 0.62},
        {0.99, 0.98, 0.97, 0.95, 0.94, 0.92, 0.9, 0.87, 0.84},
        {1, 1, 1, 1, 1, 1, 1, 1, 1},
        {1.01, 1.02, 1.02, 1.02, 1.03, 1.05, 1.07, 1.09, 1.12},
        {1.02, 1.03, 1.03, 1.04, 1.06, 1.08, 1.1, 1.13, 1.16},
    }},
};

}  // namespace

double TomlinsonAlphaCase1(double su, double embedmentRatio, int unitSystem) {
    return AdhesionFactor(kSandOverStiffClay, su, embedmentRatio, unitSystem);
}

double TomlinsonAlphaCase2(double su, double embedmentRatio, int unitSystem) {
    return AdhesionFactor(kSoftClayOverStiffClay, su, embedmentRatio, unitSystem);
}

double TomlinsonAlphaCase3(double su, double embedmentRatio, int unitSystem) {
    return AdhesionFactor(kStiffClay, su, embedmentRatio, unitSystem);
}

double DeltaOverPhi(double volume, int pileType) {
    if (pileType < 1 || pileType > kPileTypeCount) {
        throw InputError("input data file", "pile type " + std::to_string(pileType) +
                                                " of the pile data is not one of the types 1 to 7");
    }
    return ClampedLookUp(kDeltaVolume, kDeltaRatio[static_cast<std::size_t>(pileType - 1)], volume);
}

double KDelta25(double taperAngle, double volume) { return ReadFamily(kKDelta25, taperAngle, volume); }
double KDelta30(double taperAngle, double volume) { return ReadFamily(kKDelta30, taperAngle, volume); }
double KDelta35(double taperAngle, double volume) { return ReadFamily(kKDelta35, taperAngle, volume); }
double KDelta40(double taperAngle, double volume) { return ReadFamily(kKDelta40, taperAngle, volume); }

double KDeltaCorrection(double deltaOverPhi, double frictionAngle) {
    return ReadFamily(kCorrectionFactor, frictionAngle, deltaOverPhi);
}

}  // namespace quarn
