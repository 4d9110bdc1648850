// SPDX-License-Identifier: MIT
// Controls.h: the simple controls: push button, label and static text. Only
// the button takes the keyboard focus.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <string>

#include "Click.h"
#include "Object.h"

class TButton : public QPushButton, public TObject {
 public:
  TButton(QWidget* parent, const std::string& caption);
  TNotifyEvent OnClick;

 protected:
  // The second press of a double-click presses nothing.
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A label sizes itself to its caption, from its top left corner, and keeps
// doing so when its font changes.
class TLabel : public QLabel, public TObject {
 public:
  TLabel(QWidget* parent, const std::string& caption, int left, int top);

 protected:
  void changeEvent(QEvent* event) override;
};

// A one-line text that can be clicked, used for the credit line.
class TStaticText : public QLabel, public TObject {
 public:
  TStaticText(QWidget* parent, const std::string& caption);
  TNotifyEvent OnClick;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TClickFilter Clicks{this, OnClick};
};
