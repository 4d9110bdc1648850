// SPDX-License-Identifier: MIT
// Click.h: which mouse releases are clicks, and the raising of a control's
// click event. A click is the left button released over the control; the
// release that ends a double-click is none, since the double-click, which the
// game binds nowhere, takes the second click's place.
#pragma once

#include <QMouseEvent>

#include "Application.h"
#include "Object.h"

class TClickFilter {
 public:
  TClickFilter(TObject* sender, const TNotifyEvent& onClick) : Sender(sender), OnClick(onClick) {}

  void DoubleClicked(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton) EndsDoubleClick = true;
  }
  // over: whether the release happened over the control.
  void Released(const QMouseEvent& release, bool over) {
    if (release.button() != Qt::LeftButton) return;
    const bool click = !EndsDoubleClick && over;
    EndsDoubleClick = false;
    if (click) Application->Raise(OnClick, Sender);
  }

 private:
  TObject* const Sender;
  const TNotifyEvent& OnClick;
  bool EndsDoubleClick = false;
};
