/*
 * Fixed-size arrays indexed from zero to an inclusive upper bound, so a bound of n holds n+1
 * cells, each starting at its default value. Array2 stores its rows one after another in a single
 * vector.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/Errors.h"

namespace fw {

// Zero-based arrays with fixed inclusive upper bounds. Every access checks its
// index, so a stray index is an error and never a silent read or write.
template <typename T>
class Array1 {
 public:
  explicit Array1(int64_t upperBound)
      : upper_(upperBound), cells_(static_cast<size_t>(upperBound + 1), T{}) {}

  T& operator()(int64_t i) { return cells_[Check(i)]; }
  const T& operator()(int64_t i) const { return cells_[Check(i)]; }
  int64_t Ubound() const { return upper_; }

 private:
  size_t Check(int64_t i) const {
    // Negative indices are rejected before the size_t cast, which would otherwise turn them into
    // huge values.
    if (i < 0 || i > upper_)
      throw OutOfBoundsException("index " + std::to_string(i) + " is outside 0.." + std::to_string(upper_));
    return static_cast<size_t>(i);
  }
  int64_t upper_;
  std::vector<T> cells_;
};

template <typename T>
class Array2 {
 public:
  Array2(int64_t rowBound, int64_t colBound)
      : rows_(rowBound), cols_(colBound), cells_(static_cast<size_t>((rowBound + 1) * (colBound + 1)), T{}) {}

  T& operator()(int64_t r, int64_t c) { return cells_[Check(r, c)]; }
  const T& operator()(int64_t r, int64_t c) const { return cells_[Check(r, c)]; }
  // Dimension 1 gives the row bound; any other value gives the column bound.
  int64_t Ubound(int dimension) const { return dimension == 1 ? rows_ : cols_; }

 private:
  size_t Check(int64_t r, int64_t c) const {
    if (r < 0 || r > rows_ || c < 0 || c > cols_)
      throw OutOfBoundsException("index (" + std::to_string(r) + ", " + std::to_string(c) +
                                 ") is outside (0.." + std::to_string(rows_) + ", 0.." +
                                 std::to_string(cols_) + ")");
    // Row-major order: with cols_ of 2, cell (5, 1) sits at 5*3+1 = 16.
    return static_cast<size_t>(r * (cols_ + 1) + c);
  }
  int64_t rows_;
  int64_t cols_;
  std::vector<T> cells_;
};

}  // namespace fw
