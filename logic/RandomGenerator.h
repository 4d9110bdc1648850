// SPDX-License-Identifier: MIT
// RandomGenerator.h: the generator behind the hint picks, seeded from the
// clock so that hints differ from one run to the next.
#pragma once

#include <random>

#include "RandomSource.h"

class TRandomGenerator final : public TRandomSource {
 public:
  void Randomize() override;
  // Each of 0..5 equally likely, independent of earlier picks.
  int PickCircleIndex() override;

 private:
  std::mt19937 Engine;
  std::uniform_int_distribution<int> CircleIndex{0, 5};
};
