// SPDX-License-Identifier: MIT
// PuzzleState.h: everything the rules know of a game: the digits, the
// selection, the solutions and the hint counters. Only TPuzzle changes it.
#pragma once

#include <string>

#include "Checked.h"

struct TPuzzleState {
  TCircleArray<int> Digits;  // 0 = empty circle
  int Selected = 0;          // 0 = no circle selected
  TDynArray<std::string> Solutions;
  TDynArray<int> HintCounts;
};
