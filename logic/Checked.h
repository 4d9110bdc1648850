// SPDX-License-Identifier: MIT
// Checked.h: range-checked arrays and overflow-checked narrowing. A wrong index
// or an overflowing sum raises an error instead of quietly corrupting the puzzle.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

class ERangeError : public std::runtime_error {
 public:
  ERangeError() : std::runtime_error("Range check error") {}
};

class EIntOverflow : public std::runtime_error {
 public:
  EIntOverflow() : std::runtime_error("Integer overflow") {}
};

// A 64-bit intermediate result that must fit a signed 32-bit integer.
inline int CheckedNarrow(std::int64_t value) {
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) throw EIntOverflow();
  return static_cast<int>(value);
}

// The character at a position counted from 1, as the solution strings count.
inline char CharAt(const std::string& text, int position) {
  if (position < 1 || position > static_cast<int>(text.size())) throw ERangeError();
  return text[static_cast<std::size_t>(position - 1)];
}

// A fixed array indexed Low..High, such as the arrays over the circles 1..6.
template <typename T, int Low, int High>
class TRangeArray {
 public:
  T& operator[](int index) { return Items[Offset(index)]; }
  const T& operator[](int index) const { return Items[Offset(index)]; }
  bool operator==(const TRangeArray&) const = default;

 private:
  static std::size_t Offset(int index) {
    if (index < Low || index > High) throw ERangeError();
    return static_cast<std::size_t>(index - Low);
  }
  std::array<T, High - Low + 1> Items{};
};

inline constexpr int CircleCount = 6;

template <typename T>
using TCircleArray = TRangeArray<T, 1, CircleCount>;

// A growable zero-based array whose indexing is checked.
template <typename T>
class TDynArray {
 public:
  T& operator[](int index) { return Items[Offset(index)]; }
  const T& operator[](int index) const { return Items[Offset(index)]; }
  int Length() const { return static_cast<int>(Items.size()); }
  // Entries that already exist keep their values; new ones are zero.
  void SetLength(int length) {
    if (length < 0) throw ERangeError();
    Items.resize(static_cast<std::size_t>(length));
  }
  bool operator==(const TDynArray&) const = default;

 private:
  std::size_t Offset(int index) const {
    if (index < 0 || index >= Length()) throw ERangeError();
    return static_cast<std::size_t>(index);
  }
  std::vector<T> Items;
};
