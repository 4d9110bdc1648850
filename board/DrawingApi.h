// SPDX-License-Identifier: MIT
// DrawingApi.h: what the board's drawing asks of a front end's canvas: a
// pen, a white brush and a font whose settings hold from one request to the
// next, and boxes that follow the board's pixel rules: a rectangle or
// ellipse box (left, top, right, bottom) covers left..right-1 and
// top..bottom-1, and a line leaves out its end pixel.
#pragma once

#include <cstdint>
#include <string>

struct TColor {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
};

inline constexpr TColor Black{0, 0, 0};

class TDrawingApi {
 public:
  // Outlined with the pen and filled with the brush.
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
  // Writes text with the top left corner of its cell at (x, y); the cell is
  // filled with the brush first.
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  virtual int TextWidth(const std::string& text) const = 0;
  virtual int TextHeight(const std::string& text) const = 0;

  virtual void SetPenColor(TColor color) = 0;
  virtual void SetPenWidth(int width) = 0;
  virtual void SetFontBold(bool bold) = 0;
  // Points at the design density of 96 pixels per inch, whatever the screen.
  virtual void SetFontSize(int points) = 0;

 protected:
  ~TDrawingApi() = default;
};
