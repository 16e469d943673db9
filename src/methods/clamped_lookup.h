// The clamped table look-up of the design methods' charts and factor tables
// and of the cone-resistance table: linear between two neighbouring points,
// held at the end values outside the table.
#pragma once

#include <array>
#include <cstddef>

namespace quarn {

// The value at `at` in a table of `count` points x(1) .. x(count) with
// increasing abscissae and values y(1) .. y(count); x and y are 1-based
// accessors (a Table, or a lambda).  At or below the first point the first
// value, above the last point the last value, otherwise the first point k
// with at <= x(k) interpolated with the point before it.
template <typename X, typename Y>
double ClampedLookUp(int count, const X& x, const Y& y, double at) {
    if (at <= x(1)) return y(1);
    for (int k = 2; k <= count; ++k) {
        if (at <= x(k)) return y(k) - (x(k) - at) * (y(k) - y(k - 1)) / (x(k) - x(k - 1));
    }
    return y(count);
}

// The same look-up in a constant table of N points.
template <std::size_t N>
double ClampedLookUp(const std::array<double, N>& x, const std::array<double, N>& y, double at) {
    static_assert(N >= 1);
    const auto xAt = [&x](int k) { return x[static_cast<std::size_t>(k - 1)]; };
    const auto yAt = [&y](int k) { return y[static_cast<std::size_t>(k - 1)]; };
    return ClampedLookUp(static_cast<int>(N), xAt, yAt, at);
}

}  // namespace quarn
