// SPDX-License-Identifier: MIT
// Controls.cpp: the simple controls on QPushButton and QLabel.
#include "Controls.h"

#include <QMouseEvent>

#include "Application.h"

// Turns Qt input into OnClick events raised through Application, which must exist by then. The
// button relies on Qt's clicked signal, while the static text feeds its double-clicks and releases
// to a TClickFilter. Labels only refit themselves to their caption.
TButton::TButton(QWidget* parent, const std::string& caption) : QPushButton(QString::fromStdString(caption), parent) {
  connect(this, &QPushButton::clicked, [this] { Application->Raise(OnClick, this); });
}

void TButton::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

TLabel::TLabel(QWidget* parent, const std::string& caption, int left, int top)
    : QLabel(QString::fromStdString(caption), parent) {
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
  move(left, top);
  adjustSize();
}

void TLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) adjustSize();
}

TStaticText::TStaticText(QWidget* parent, const std::string& caption) : QLabel(QString::fromStdString(caption), parent) {
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
}

void TStaticText::mouseDoubleClickEvent(QMouseEvent* event) { Clicks.DoubleClicked(*event); }

void TStaticText::mouseReleaseEvent(QMouseEvent* event) {
  // Qt sends the release to the pressed widget even outside it, so dragging off cancels the click.
  Clicks.Released(*event, rect().contains(event->position().toPoint()));
}
