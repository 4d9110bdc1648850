// HitTest.h: which circle a point on the board lies in.
#pragma once

#include "PuzzleState.h"

// True when point lies strictly inside the circle; computed in 64 bits so no
// point, however far away, can overflow.
bool InsideCircle(TPoint center, int radius, TPoint point);
