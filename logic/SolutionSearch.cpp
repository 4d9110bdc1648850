// SPDX-License-Identifier: MIT
// SolutionSearch.cpp: home of the search's module-level work array.
#include "SolutionSearch.h"

TDynArray<int> Placement;
