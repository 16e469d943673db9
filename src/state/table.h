// Fixed-size tables indexed from 1, with the range checked on every access in
// every build: an index beyond a table is a clear error, never a silent write.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace quarn {

// Raised when a routine indexes a table outside its range.  The entry point
// turns it into a one-line console message and the status 1.
class TableIndexError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

[[noreturn]] void ThrowTableIndexError(long index, long size);

// A one-dimensional table of N entries, T(1) .. T(N).
template <typename T, int N>
class Table {
public:
    static constexpr int kSize = N;

    T& operator()(int i) { return data_[Offset(i)]; }
    const T& operator()(int i) const { return data_[Offset(i)]; }

    static constexpr int size() { return N; }

    void Fill(const T& value) { data_.fill(value); }

private:
    static std::size_t Offset(int i) {
        if (i < 1 || i > N) ThrowTableIndexError(i, N);
        return static_cast<std::size_t>(i - 1);
    }

    std::array<T, N> data_{};
};

// A two-dimensional table stored column by column: T(i, c) with the first
// index running fastest, 1 <= i <= Rows, 1 <= c <= Cols.
template <typename T, int Rows, int Cols>
class Table2 {
public:
    static constexpr int kRows = Rows;
    static constexpr int kCols = Cols;

    T& operator()(int i, int c) { return data_[Offset(i, c)]; }
    const T& operator()(int i, int c) const { return data_[Offset(i, c)]; }

private:
    static std::size_t Offset(int i, int c) {
        if (i < 1 || i > Rows) ThrowTableIndexError(i, Rows);
        if (c < 1 || c > Cols) ThrowTableIndexError(c, Cols);
        return static_cast<std::size_t>(c - 1) * Rows + static_cast<std::size_t>(i - 1);
    }

    std::array<T, static_cast<std::size_t>(Rows) * Cols> data_{};
};

// Values at the top and the bottom of one sublayer.
struct TopBottom {
    double top = 0.0;
    double bottom = 0.0;
};

template <int N>
using PairTable = Table<TopBottom, N>;

}  // namespace quarn
