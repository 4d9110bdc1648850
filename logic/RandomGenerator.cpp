// SPDX-License-Identifier: MIT
// RandomGenerator.cpp: a standard engine and an unbiased uniform distribution.
#include "RandomGenerator.h"

#include <chrono>

void TRandomGenerator::Randomize() {
  const auto now = std::chrono::system_clock::now().time_since_epoch().count();
  Engine.seed(static_cast<std::mt19937::result_type>(now ^ (now >> 32)));
}

int TRandomGenerator::PickCircleIndex() { return CircleIndex(Engine); }
