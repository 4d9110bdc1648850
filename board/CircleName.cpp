// SPDX-License-Identifier: MIT
// CircleName.cpp: the number, the digit or "empty", and the selection.
#include "CircleName.h"

std::string CircleName(const TPuzzleState& state, int circle) {
  const int digit = state.Digits[circle];
  std::string name = "Circle " + std::to_string(circle) + ": " + (digit == 0 ? std::string("empty") : std::to_string(digit));
  if (state.Selected == circle) name += ", selected";
  return name;
}
