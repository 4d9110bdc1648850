// SPDX-License-Identifier: MIT
// PuzzleState.h: everything the game knows about the board, shared by the rules
// (which change digits, selection and hint counters) and the drawing (which
// computes the circle geometry).
#pragma once

#include <string>

#include "Checked.h"

struct TPoint {
  int x = 0;
  int y = 0;
  bool operator==(const TPoint&) const = default;
};

struct TPuzzleState {
  TCircleArray<TPoint> Centers;
  TCircleArray<int> Digits;  // 0 = empty circle
  int Selected = 0;          // 0 = no circle selected
  int RingRadius = 0;
  int TextHalfWidth = 0;
  int TextHalfHeight = 0;
  TDynArray<std::string> Solutions;
  TDynArray<int> HintCounts;
};
