// SPDX-License-Identifier: MIT
// HitTest.h: which circle a point on the board lies in.
#pragma once

#include "BoardGeometry.h"

// True when point lies strictly inside the circle; no point, however far
// away, can overflow the computation.
bool InsideCircle(TPoint center, int radius, TPoint point);
