// SPDX-License-Identifier: MIT
// Image.cpp: the image control on a plain QWidget.
#include "Image.h"

#include <QMouseEvent>
#include <QPainter>

#include "Application.h"

TImage::TImage(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

TImage::~TImage() = default;

// The bitmap has the screen's device pixels, so that the board stays sharp on
// a scaled screen; drawing on it still speaks the control's own pixels.
TCanvas& TImage::Canvas() {
  if (!CanvasObject) {
    const qreal ratio = devicePixelRatioF();
    Bitmap = QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
    Bitmap.setDevicePixelRatio(ratio);
    Bitmap.fill(Qt::white);
    CanvasObject = std::make_unique<TCanvas>(Bitmap, [this] { update(); });
  }
  return *CanvasObject;
}

void TImage::paintEvent(QPaintEvent*) {
  if (!HasPicture()) return;
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), Bitmap);
}

void TImage::mouseDoubleClickEvent(QMouseEvent* event) { Clicks.DoubleClicked(*event); }

// A click is released over the control; Qt sends the release only to the
// control the button went down on.
void TImage::mouseReleaseEvent(QMouseEvent* event) {
  LastClick = event->position().toPoint();
  Clicks.Released(*event, rect().contains(LastClick));
}
