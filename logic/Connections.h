// SPDX-License-Identifier: MIT
// Connections.h: which circles are joined by a line. Every line is stored once
// in each direction, sorted by From, then To; everything walks it in this order.
#pragma once

#include <array>

struct TConnection {
  int From;
  int To;
};

inline constexpr std::array<TConnection, 20> Connections{{
    {1, 2}, {1, 3}, {1, 4}, {1, 5},
    {2, 1}, {2, 3}, {2, 6},
    {3, 1}, {3, 2}, {3, 4}, {3, 6},
    {4, 1}, {4, 3}, {4, 5},
    {5, 1}, {5, 4}, {5, 6},
    {6, 2}, {6, 3}, {6, 5},
}};
