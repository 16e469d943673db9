// Linear look-ups in short tables of points (x(1), y(1)) to
// (x(n), y(n)) with x increasing: the node profile, the multiplier rows, the
// t-z and Q-w curves and the axial stiffness along the pile.
#pragma once

#include <algorithm>

namespace quarn {

// The line through (x1, y1) and (x2, y2) at x; two points at one abscissa
// give the first point's value rather than a division by zero.
inline double LinearBetween(double x, double x1, double y1, double x2, double y2) {
    if (x2 == x1) return y1;
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

// Linear between the first point at or beyond x and the point before it; at
// or beyond the last point the last value; below the second point the line
// through the first two, extended.  A table of one point gives that point's
// value everywhere (and a count below 1 is taken as one point).
template <typename XAt, typename YAt>
double CurveLookup(int n, double x, XAt xAt, YAt yAt) {
    n = std::max(n, 1);
    for (int i = 2; i <= n; ++i) {
        if (xAt(i) >= x) return LinearBetween(x, xAt(i - 1), yAt(i - 1), xAt(i), yAt(i));
    }
    return yAt(n);
}

// As CurveLookup, but the first value is also held below the first point.
template <typename XAt, typename YAt>
double ClampedLookup(int n, double x, XAt xAt, YAt yAt) {
    if (x <= xAt(1)) return yAt(1);
    return CurveLookup(n, x, xAt, yAt);
}

}  // namespace quarn
