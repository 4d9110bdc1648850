// SPDX-License-Identifier: MIT
// HtmlCanvas.h: the board's drawing interface on the page's canvas, whose
// drawing the page's own layer does (form.js, "canvas").
#pragma once

#include "DrawingApi.h"

class THtmlCanvas final : public TDrawingApi {
 public:
  void Rectangle(int left, int top, int right, int bottom) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) const override;
  int TextHeight(const std::string& text) const override;
  void SetPenColor(TColor color) override;
  void SetPenWidth(int width) override;
  void SetFontBold(bool bold) override;
  void SetFontSize(int points) override;
};
