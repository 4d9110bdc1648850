// SPDX-License-Identifier: MIT
// BoardGeometry.h: where the six circles lie on the board and how large they
// are, in the board's own pixels.
#pragma once

#include "Checked.h"

struct TPoint {
  int x = 0;
  int y = 0;
  bool operator==(const TPoint&) const = default;
};

// Computed when the board is drawn, from its size and its font.
struct TBoardGeometry {
  TCircleArray<TPoint> Centers;
  int RingRadius = 0;
  int TextHalfWidth = 0;
  int TextHalfHeight = 0;
};

inline constexpr int RingMargin = 30;
inline constexpr int CircleRadius = 25;
inline constexpr int SelectionRingRadius = 23;
// -pi/3 to the 64-bit mantissa of long double.
inline constexpr long double AngleStep = -1.0471975511965977461L;

// Puts the circle centres on a ring around (C, C), C being half the board
// width, with circle 1 at the right and the numbering counter-clockwise.
void ComputeCenters(int boardWidth, TBoardGeometry& geometry);
