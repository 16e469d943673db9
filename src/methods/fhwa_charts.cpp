// The charts of the FHWA side friction as constant tables.  Each chart is a
// family of curves on one abscissa axis, one curve per value of its
// parameter, and is read by the engine's clamped look-up twice: along every
// curve at the abscissa, then across the curves at the parameter.
#include "methods/fhwa_charts.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "methods/clamped_lookup.h"
#include "state/enums.h"

namespace quarn {
namespace {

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
constexpr std::array<double, 10> kAdhesionStrength{0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f};

constexpr CurveFamily<10, 3> kSandOverStiffClay{
    kAdhesionStrength,
    {10, 20, 40},
    {{
        {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
        {1.0f, 1.0f, 1.0f, 1.0f, 0.95f, 0.875f, 0.75f, 0.75f, 0.75f, 0.75f},
        {1.0f, 1.0f, 0.9f, 0.815f, 0.68f, 0.5f, 0.44f, 0.4f, 0.4f, 0.4f},
    }},
};

constexpr CurveFamily<10, 2> kSoftClayOverStiffClay{
    kAdhesionStrength,
    {10, 20},
    {{
        {0.7f, 0.519f, 0.398f, 0.334f, 0.298f, 0.272f, 0.246f, 0.226f, 0.206f, 0.186f},
        {0.97f, 0.84f, 0.746f, 0.694f, 0.675f, 0.656f, 0.626f, 0.599f, 0.568f, 0.54f},
    }},
};

constexpr CurveFamily<10, 2> kStiffClay{
    kAdhesionStrength,
    {10, 40},
    {{
        {1.0f, 0.984f, 0.923f, 0.829f, 0.688f, 0.443f, 0.303f, 0.245f, 0.238f, 0.238f},
        {1.0f, 1.0f, 1.0f, 1.0f, 0.9f, 0.701f, 0.502f, 0.388f, 0.315f, 0.299f},
    }},
};

double AdhesionFactor(const auto& chart, double su, double embedmentRatio, int unitSystem) {
    return ReadFamily(chart, ShearStrengthInKsf(su, unitSystem), embedmentRatio);
}

// delta/phi by displaced volume (ft^3/ft), one column per pile type: 1 steel
// pipe or the straight part of a monotube, 2 timber, 3 precast concrete,
// 4 step-taper, 5 uniform taper, 6 H-pile, 7 the tapered part of a monotube.
constexpr int kPileTypeCount = 7;
constexpr std::array<double, 13> kDeltaVolume{0.08f, 0.1f, 0.2f, 0.3f, 0.4f, 0.52f, 0.6f,
                                              0.8f,  1,    1.2f, 1.4f, 1.6f, 1.9f};
constexpr std::array<std::array<double, 13>, kPileTypeCount> kDeltaRatio{{
    {0.342f, 0.342f, 0.342f, 0.342f, 0.41f, 0.476f, 0.516f, 0.593f, 0.652f, 0.697f, 0.733f, 0.763f, 0.798f},
    {0.404f, 0.404f, 0.404f, 0.404f, 0.466f, 0.527f, 0.562f, 0.637f, 0.693f, 0.734f, 0.766f, 0.793f, 0.825f},
    {0.466f, 0.466f, 0.466f, 0.466f, 0.525f, 0.59f, 0.63f, 0.708f, 0.767f, 0.813f, 0.848f, 0.877f, 0.914f},
    {0.571f, 0.571f, 0.571f, 0.571f, 0.637f, 0.699f, 0.736f, 0.814f, 0.873f, 0.917f, 0.953f, 0.985f, 1.024f},
    {0.801f, 0.801f, 0.801f, 0.801f, 0.845f, 0.895f, 0.925f, 0.994f, 1.053f, 1.11f, 1.159f, 1.207f, 1.27f},
    {0.727f, 0.747f, 0.827f, 0.8875f, 0.933f, 0.972f, 0.98f, 0.98f, 0.98f, 0.98f, 0.98f, 0.98f, 0.98f},
    {0.643f, 0.643f, 0.643f, 0.643f, 0.696f, 0.757f, 0.792f, 0.86f, 0.916f, 0.958f, 0.994f, 1.024f, 1.062f},
}};

// K-delta by taper angle (degrees), one curve per displaced volume (ft^3/ft).
constexpr CurveFamily<10, 3> kKDelta25{
    {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.8f, 1, 1.2f},
    {0.1f, 1, 10},
    {{
        {0.7f, 0.739f, 0.817f, 0.922f, 1.042f, 1.194f, 1.4f, 1.808f, 2.322f, 2.917f},
        {0.85f, 0.902f, 0.992f, 1.085f, 1.206f, 1.353f, 1.536f, 1.886f, 2.337f, 2.917f},
        {1, 1.05f, 1.136f, 1.237f, 1.349f, 1.478f, 1.646f, 1.944f, 2.316f, 2.917f},
    }},
};

constexpr CurveFamily<14, 3> kKDelta30{
    {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.8f, 1, 1.2f, 1.4f, 1.6f, 1.8f, 1.9f},
    {0.1f, 1, 10},
    {{
        {0.85f, 1.043f, 1.26f, 1.551f, 2.017f, 2.56f, 3.18f, 4.332f, 5.36f, 5.934f, 6.244f, 6.399f, 6.487f, 6.494f},
        {1.15f, 1.408f, 1.629f, 1.958f, 2.435f, 2.928f, 3.444f, 4.421f, 5.36f, 5.934f, 6.244f, 6.399f, 6.487f, 6.494f},
        {1.45f, 1.745f, 1.978f, 2.339f, 2.746f, 3.18f, 3.638f, 4.499f, 5.36f, 5.934f, 6.244f, 6.399f, 6.487f, 6.494f},
    }},
};

constexpr CurveFamily<13, 3> kKDelta35{
    {0, 0.1f, 0.2f, 0.25f, 0.3f, 0.4f, 0.5f, 0.6f, 0.75f, 0.88f, 1, 1.11f, 2},
    {0.1f, 1, 10},
    {{
        {1.15f, 1.47f, 2, 2.32f, 2.9f, 4.18f, 5.42f, 6.81f, 8.55f, 9.75f, 10.18f, 10.34f, 10.34f},
        {1.75f, 2.01f, 2.59f, 2.98f, 3.56f, 4.66f, 5.65f, 6.85f, 8.55f, 9.75f, 10.18f, 10.34f, 10.34f},
        {2.35f, 2.76f, 3.37f, 3.72f, 4.26f, 5.19f, 6.08f, 7.12f, 8.55f, 9.75f, 10.18f, 10.34f, 10.34f},
    }},
};

constexpr CurveFamily<10, 3> kKDelta40{
    {0, 0.1f, 0.15f, 0.22f, 0.3f, 0.4f, 0.43f, 0.5f, 0.56f, 2},
    {0.1f, 1, 10},
    {{
        {1.7f, 5.12f, 7.36f, 10.56f, 13.6f, 15.84f, 16.64f, 17.28f, 17.54f, 17.54f},
        {3, 6.352f, 8, 10.56f, 13.6f, 15.84f, 16.64f, 17.28f, 17.54f, 17.54f},
        {4.3f, 7.04f, 8.48f, 10.56f, 13.6f, 15.84f, 16.64f, 17.28f, 17.54f, 17.54f},
    }},
};

// CF by friction angle (degrees), one curve per value of delta/phi.
constexpr CurveFamily<9, 7> kCorrectionFactor{
    {14, 18, 22, 26, 30, 34, 38, 42, 45},
    {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f},
    {{
        {0.83f, 0.77f, 0.71f, 0.64f, 0.58f, 0.5f, 0.42f, 0.32f, 0.24f},
        {0.9f, 0.85f, 0.8f, 0.74f, 0.69f, 0.63f, 0.56f, 0.49f, 0.43f},
        {0.95f, 0.92f, 0.89f, 0.85f, 0.82f, 0.77f, 0.72f, 0.66f, 0.62f},
        {0.99f, 0.98f, 0.97f, 0.95f, 0.94f, 0.92f, 0.9f, 0.87f, 0.84f},
        {1, 1, 1, 1, 1, 1, 1, 1, 1},
        {1.01f, 1.02f, 1.02f, 1.02f, 1.03f, 1.05f, 1.07f, 1.09f, 1.12f},
        {1.02f, 1.03f, 1.03f, 1.04f, 1.06f, 1.08f, 1.1f, 1.13f, 1.16f},
    }},
};

}  // namespace

double ShearStrengthInKsf(double su, int unitSystem) {
    return unitSystem == static_cast<int>(UnitSystem::SI) ? su / kKpaPerKsf : su;
}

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
    // The input reader refuses any other pile type, so this is a caller's fault.
    if (pileType < 1 || pileType > kPileTypeCount) {
        throw std::out_of_range("DeltaOverPhi: pile type " + std::to_string(pileType) + " is not one of 1 to 7");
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
