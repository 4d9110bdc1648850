// SPDX-License-Identifier: MIT
// Image.h: the image control. It shows its bitmap unscaled at its top left
// corner; the bitmap, as large as the control, comes into being at the first
// canvas request, and every later request hands out the same canvas. On a
// scaled screen the bitmap holds device pixels; its coordinates stay the
// control's.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "Canvas.h"
#include "Click.h"
#include "Object.h"

class TImage : public QWidget, public TObject {
 public:
  explicit TImage(QWidget* parent);
  ~TImage() override;

  TCanvas& Canvas();
  bool HasPicture() const { return CanvasObject != nullptr; }
  const QImage& Picture() const { return Bitmap; }
  // Where a mouse button was last released, in the control's coordinates:
  // for the click handler, where its click was made.
  QPoint ClickPos() const { return LastClick; }

  TNotifyEvent OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TClickFilter Clicks{this, OnClick};
  QImage Bitmap;
  std::unique_ptr<TCanvas> CanvasObject;
  QPoint LastClick;
};
