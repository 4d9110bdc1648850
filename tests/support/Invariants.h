// SPDX-License-Identifier: MIT
// Invariants.h: the invariants of the puzzle state that every event keeps:
// digits 0..6 with none twice, no line between adjacent digits, and an empty
// selected circle.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "Connections.h"
#include "PuzzleState.h"

inline void ExpectInvariants(const TPuzzleState& s, const std::string& where) {
  std::array<int, 7> seen{};
  for (int i = 1; i <= 6; ++i) {
    ASSERT_GE(s.Digits[i], 0) << where;
    ASSERT_LE(s.Digits[i], 6) << where;
    if (s.Digits[i] != 0) {
      ASSERT_EQ(seen[s.Digits[i]]++, 0) << where << ": digit twice";
    }
  }
  for (const TConnection& c : Connections) {
    if (s.Digits[c.From] != 0 && s.Digits[c.To] != 0) {
      ASSERT_NE(std::abs(s.Digits[c.From] - s.Digits[c.To]), 1) << where << ": line " << c.From << "-" << c.To;
    }
  }
  ASSERT_GE(s.Selected, 0) << where;
  ASSERT_LE(s.Selected, 6) << where;
  if (s.Selected != 0) {
    ASSERT_EQ(s.Digits[s.Selected], 0) << where << ": selected circle not empty";
  }
}

