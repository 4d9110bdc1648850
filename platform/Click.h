// SPDX-License-Identifier: MIT
// Click.h: which mouse releases are clicks. A click is the left button
// released; the release that ends a double-click is none, since the
// double-click, which the game binds nowhere, takes the second click's place.
#pragma once

#include <QMouseEvent>

class TClickFilter {
 public:
  void DoubleClicked(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton) EndsDoubleClick = true;
  }
  bool IsClick(const QMouseEvent& release) {
    if (release.button() != Qt::LeftButton) return false;
    const bool click = !EndsDoubleClick;
    EndsDoubleClick = false;
    return click;
  }

 private:
  bool EndsDoubleClick = false;
};
