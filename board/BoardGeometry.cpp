// SPDX-License-Identifier: MIT
// BoardGeometry.cpp: the centre computation. Rounding is to nearest with ties
// to even (the default mode that llrintl follows), and each sum is formed in
// 64 bits and checked to fit 32.
#include "BoardGeometry.h"

#include <cmath>
#include <cstdint>

void ComputeCenters(int boardWidth, TBoardGeometry& geometry) {
  const int c = boardWidth / 2;
  geometry.RingRadius = CheckedNarrow(std::int64_t{c} - RingMargin);
  for (int i = 1; i <= CircleCount; ++i) {
    const long double angle = (i - 1) * AngleStep;
    geometry.Centers[i].x = CheckedNarrow(std::int64_t{c} + std::llrintl(std::cos(angle) * geometry.RingRadius));
    geometry.Centers[i].y = CheckedNarrow(std::int64_t{c} + std::llrintl(std::sin(angle) * geometry.RingRadius));
  }
}
