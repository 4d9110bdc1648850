// SPDX-License-Identifier: MIT
// Canvas.h: the board's drawing interface on a Qt bitmap.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <functional>
#include <string>

#include "DrawingApi.h"

class TCanvas final : public TDrawingApi {
 public:
  // onChange runs after every change to the bitmap.
  TCanvas(QImage& bitmap, std::function<void()> onChange);

  void Rectangle(int left, int top, int right, int bottom) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) const override;
  int TextHeight(const std::string& text) const override;

  void SetPenColor(TColor color) override { PenColor = QColor(color.Red, color.Green, color.Blue); }
  void SetPenWidth(int width) override { PenWidth = width; }
  void SetFontBold(bool bold) override { Font.setBold(bold); }
  void SetFontSize(int points) override;
  int PenWidthNow() const { return PenWidth; }
  const QFont& FontNow() const { return Font; }

  // The board's own face, named so the metrics do not follow desktop
  // settings: the window's face, so that no second face is loaded.
  static constexpr const char* DefaultFace = "Liberation Sans";

 private:
  void Paint(const std::function<void(class QPainter&)>& draw);

  QImage& Bitmap;
  std::function<void()> OnChange;
  QColor PenColor{Qt::black};
  int PenWidth = 1;
  QColor BrushColor{Qt::white};
  // Black on the white brush whatever the desktop's theme: the theme's text
  // colour would vanish on the white board under a dark theme.
  QColor FontColor{Qt::black};
  QFont Font;
  QPoint PenPos;
};
