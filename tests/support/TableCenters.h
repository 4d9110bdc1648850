// SPDX-License-Identifier: MIT
// TableCenters.h: where the six circle centres lie on a 401-pixel board, as
// the design's table gives them, circle 1 first.
#pragma once

#include "BoardGeometry.h"

inline const TCircleArray<TPoint> TableCenters = [] {
  TCircleArray<TPoint> centers;
  const TPoint table[CircleCount] = {{370, 200}, {285, 53}, {115, 53}, {30, 200}, {115, 347}, {285, 347}};
  for (int i = 1; i <= CircleCount; ++i) centers[i] = table[i - 1];
  return centers;
}();
