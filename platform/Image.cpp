// Image.cpp: the image control on a plain QWidget.
#include "Image.h"

#include <QMouseEvent>
#include <QPainter>

#include "Application.h"

TImage::TImage(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

TImage::~TImage() = default;

TCanvas& TImage::Canvas() {
  if (!CanvasObject) {
    Bitmap = QImage(size(), QImage::Format_RGB32);
    Bitmap.fill(Qt::white);
    CanvasObject = std::make_unique<TCanvas>(Bitmap, [this] { update(); });
  }
  return *CanvasObject;
}

void TImage::Update() { repaint(); }

void TImage::paintEvent(QPaintEvent*) {
  if (!HasPicture()) return;
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), Bitmap);
}

void TImage::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) LeftPressed = true;
}

// A click is a left press and release, released over the control.
void TImage::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !LeftPressed) return;
  LeftPressed = false;
  if (!rect().contains(event->position().toPoint())) return;
  LastClick = event->position().toPoint();
  if (OnClick) Application->Dispatch([this] { OnClick(this); });
}
