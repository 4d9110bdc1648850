// SPDX-License-Identifier: MIT
// CircleName.h: a circle as screen readers name it, on every front end.
#pragma once

#include <string>

#include "PuzzleState.h"

// "Circle 3: 4", "Circle 5: empty, selected".
std::string CircleName(const TPuzzleState& state, int circle);
