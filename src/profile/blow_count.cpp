// The friction angle of a soil estimated from its standard penetration blow
// count and its effective overburden stress.
#include "profile/blow_count.h"

#include <algorithm>
#include <optional>
#include <span>

namespace quarn {

namespace {

struct CurvePoint {
    double blowCount;
    double angle;
};

// Friction angle against blow count at 0, 20 and 40 psi of overburden; each
// curve is known only over the blow counts it lists.
constexpr CurvePoint kCurve0[] = {{0, 0}, {2, 32}, {4, 34}, {6, 36}, {10, 38}, {15, 42}, {20, 45}};
constexpr CurvePoint kCurve20[] = {{6, 30},  {10, 32}, {15, 34}, {20, 36}, {25, 37},
                                   {30, 39}, {35, 40}, {40, 41}, {45, 42}, {50, 44}, {55, 45}};
constexpr CurvePoint kCurve40[] = {{10, 31}, {15, 32}, {20, 34}, {25, 35}, {30, 36}, {35, 36},
                                   {40, 37}, {45, 38}, {50, 39}, {55, 39}, {60, 40}, {65, 41},
                                   {70, 42}, {75, 42}, {80, 43}, {85, 44}, {90, 44}};

// Upper bound of the friction angle at 0 and at 40 psi.
constexpr CurvePoint kCap0[] = {{3, 30}, {4, 32}, {10, 35}, {30, 40}, {60, 43}};
constexpr CurvePoint kCap40[] = {{3, 25}, {4, 27}, {10, 30}, {30, 35}, {60, 38}};

// Stress levels of the curves, psi.
constexpr double kMidStress = 20.0;
constexpr double kHighStress = 40.0;

// Angles the blends reach towards, degrees.
constexpr double kLooseSandAngle = 30.0;  // loose sand at 20 psi
constexpr double kDenseSandAngle = 45.0;  // dense sand at 20 psi and below
constexpr double kVeryDenseAngle = 50.0;  // 90 blows and more, below 40 psi
constexpr double kRisePerBlow = 0.5f;     // degrees per blow from 6 to 10 blows between 20 and 40 psi

// Linear between the points, held at the end values outside them.
double CurveAt(std::span<const CurvePoint> curve, double blowCount) {
    if (blowCount <= curve.front().blowCount) return curve.front().angle;
    if (blowCount >= curve.back().blowCount) return curve.back().angle;
    const auto upper = std::find_if(curve.begin(), curve.end(),
                                    [blowCount](const CurvePoint& p) { return p.blowCount >= blowCount; });
    const CurvePoint& hi = *upper;
    const CurvePoint& lo = *(upper - 1);
    return lo.angle + (hi.angle - lo.angle) * (blowCount - lo.blowCount) / (hi.blowCount - lo.blowCount);
}

// The curves blended in stress; none at 40 psi and above for the loosest and
// the densest soils, where the bound alone decides.
std::optional<double> RawAngle(double n, double s) {
    const auto c0 = [n] { return CurveAt(kCurve0, n); };
    const auto c20 = [n] { return CurveAt(kCurve20, n); };
    const auto c40 = [n] { return CurveAt(kCurve40, n); };
    // Above 55 blows the 40-psi curve is blended towards the dense-sand angle
    // at 20 psi, in both stress ranges below 40 psi.
    const auto denseBlend = [&] { return c40() + ((kHighStress - s) / kMidStress) * (kDenseSandAngle - c40()); };
    if (s <= kMidStress) {
        if (n < 6) return c0() + (s / kMidStress) * (kLooseSandAngle - c0());
        if (n < 20) return c0() + (s / kMidStress) * (c20() - c0());
        if (n < 55) return c20() + ((kMidStress - s) / kMidStress) * (kDenseSandAngle - c20());
        if (n < 90) return denseBlend();
        return kVeryDenseAngle;
    }
    if (s < kHighStress) {
        if (n <= 6) return kLooseSandAngle;
        if (n < 10) return kLooseSandAngle + kRisePerBlow * (n - 6);
        if (n < 55) return c20() + ((s - kMidStress) / kMidStress) * (c40() - c20());
        if (n < 90) return denseBlend();
        return kVeryDenseAngle;
    }
    if (n > 10 && n < 90) return c40();
    return std::nullopt;
}

double UpperBound(double n, double s) {
    const double b0 = CurveAt(kCap0, n);
    const double b40 = CurveAt(kCap40, n);
    if (s <= 0.0) return b0;
    if (s >= kHighStress) return b40;
    return b0 + (s / kHighStress) * (b40 - b0);
}

}  // namespace

double FrictionAngleFromBlowCount(double blowCount, double stressPsi) {
    const double bound = UpperBound(blowCount, stressPsi);
    const std::optional<double> raw = RawAngle(blowCount, stressPsi);
    return raw && *raw <= bound ? *raw : bound;
}

}  // namespace quarn
