// SPDX-License-Identifier: MIT
// HitTest.cpp: the point-in-circle test.
#include "HitTest.h"

#include <cstdint>
#include <cstdlib>

bool InsideCircle(TPoint center, int radius, TPoint point) {
  const std::int64_t dx = std::int64_t{center.x} - point.x;
  const std::int64_t dy = std::int64_t{center.y} - point.y;
  // Outside the circle's square the squares below could overflow even 64 bits.
  if (std::abs(dx) >= radius || std::abs(dy) >= radius) return false;
  return dx * dx + dy * dy < std::int64_t{radius} * radius;
}
