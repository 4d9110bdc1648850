// SPDX-License-Identifier: MIT
// BoardGeometry.cpp: the centre computation. Rounding is to nearest with ties
// to even (the default mode that llrintl follows), and each sum is formed in
// 64 bits and checked to fit 32.
#include "BoardGeometry.h"

#include <cmath>
#include <cstdint>

void ComputeCenters(int boardWidth, TPuzzleState& state) {
  const int c = boardWidth / 2;
  state.RingRadius = CheckedNarrow(std::int64_t{c} - RingMargin);
  for (int i = 1; i <= CircleCount; ++i) {
    const long double angle = (i - 1) * AngleStep;
    state.Centers[i].x = CheckedNarrow(std::int64_t{c} + std::llrintl(std::cos(angle) * state.RingRadius));
    state.Centers[i].y = CheckedNarrow(std::int64_t{c} + std::llrintl(std::sin(angle) * state.RingRadius));
  }
}
