// SPDX-License-Identifier: MIT
// Canvas.h: drawing on a bitmap with pen, brush and font settings that persist
// from one request to the next. Boxes follow the board's pixel rules: a
// rectangle or ellipse box (left, top, right, bottom) covers left..right-1 and
// top..bottom-1, and a line leaves out its end pixel.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <functional>
#include <string>

class TCanvas {
 public:
  // onChange runs after every change to the bitmap.
  TCanvas(QImage& bitmap, std::function<void()> onChange);

  void Rectangle(int left, int top, int right, int bottom);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Ellipse(int left, int top, int right, int bottom);
  // Writes text with the top left corner of its cell at (x, y); the cell is
  // filled with the brush first.
  void TextOut(int x, int y, const std::string& text);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;

  void SetPenColor(QColor color) { PenColor = color; }
  void SetPenWidth(int width) { PenWidth = width; }
  void SetFontBold(bool bold) { Font.setBold(bold); }
  // Points at the design density of 96 pixels per inch, whatever the screen.
  void SetFontSize(int points);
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
