// SPDX-License-Identifier: MIT
// SolutionSearch.h: the exhaustive search over all 720 placements of the digits
// 1..6. The call at depth d puts the digit d into entry index; a complete
// placement goes to the test. No pruning: every placement is tested once.
#pragma once

#include "Checked.h"

// The search's work array: entry k holds the digit of circle k + 1, 0 = none.
extern TDynArray<int> Placement;

// Returns how many times Permute was entered, this call included, so the
// shape of the recursion can be checked.
template <typename Test>
int Permute(int index, int depth, TDynArray<int>& values, Test& test) {
  int entered = 1;
  values[index] = depth;
  if (depth == values.Length()) {
    test(values);
  } else {
    for (int i = 0; i < values.Length(); ++i)
      if (values[i] == 0) entered += Permute(i, depth + 1, values, test);
  }
  values[index] = 0;
  return entered;
}
