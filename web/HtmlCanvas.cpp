// SPDX-License-Identifier: MIT
// HtmlCanvas.cpp: each request handed to the page's canvas as it stands.
#include "HtmlCanvas.h"

#include <emscripten.h>

namespace {
// Carries drawing calls from C++ to the JavaScript object Module.form.canvas: each THtmlCanvas
// method calls one EM_JS function, whose body runs in the page. The class has no fields of its
// own, so all its instances share one canvas with one pen and font. The object is looked up at
// each call and must exist before the first.
EM_JS(void, CanvasRectangle, (int left, int top, int right, int bottom),
      { Module.form.canvas.rectangle(left, top, right, bottom); });
EM_JS(void, CanvasMoveTo, (int x, int y), { Module.form.canvas.moveTo(x, y); });
EM_JS(void, CanvasLineTo, (int x, int y), { Module.form.canvas.lineTo(x, y); });
EM_JS(void, CanvasEllipse, (int left, int top, int right, int bottom),
      { Module.form.canvas.ellipse(left, top, right, bottom); });
// The text arrives as an address in the module's memory; UTF8ToString copies it into a JavaScript
// string, up to the first zero byte.
EM_JS(void, CanvasTextOut, (int x, int y, const char* text), { Module.form.canvas.textOut(x, y, UTF8ToString(text)); });
// The result becomes an int on its way back, which cuts off a fraction: 8.9 would arrive as 8.
EM_JS(int, CanvasTextWidth, (const char* text), { return Module.form.canvas.textWidth(UTF8ToString(text)); });
EM_JS(int, CanvasTextHeight, (), { return Module.form.canvas.textHeight(); });
EM_JS(void, CanvasPenColor, (int red, int green, int blue), { Module.form.canvas.penColor(red, green, blue); });
EM_JS(void, CanvasPenWidth, (int width), { Module.form.canvas.penWidth(width); });
EM_JS(void, CanvasFontBold, (int bold), { Module.form.canvas.fontBold(bold != 0); });
EM_JS(void, CanvasFontSize, (int points), { Module.form.canvas.fontSize(points); });
}  // namespace

void THtmlCanvas::Rectangle(int left, int top, int right, int bottom) { CanvasRectangle(left, top, right, bottom); }
void THtmlCanvas::MoveTo(int x, int y) { CanvasMoveTo(x, y); }
void THtmlCanvas::LineTo(int x, int y) { CanvasLineTo(x, y); }
void THtmlCanvas::Ellipse(int left, int top, int right, int bottom) { CanvasEllipse(left, top, right, bottom); }
// The pointer from c_str() is good only while text lives unchanged, which is enough here: the
// bytes are decoded before the call returns.
void THtmlCanvas::TextOut(int x, int y, const std::string& text) { CanvasTextOut(x, y, text.c_str()); }
int THtmlCanvas::TextWidth(const std::string& text) const { return CanvasTextWidth(text.c_str()); }
// A single line of text is as high as its font, whatever the characters.
int THtmlCanvas::TextHeight(const std::string&) const { return CanvasTextHeight(); }
void THtmlCanvas::SetPenColor(TColor color) { CanvasPenColor(color.Red, color.Green, color.Blue); }
void THtmlCanvas::SetPenWidth(int width) { CanvasPenWidth(width); }
void THtmlCanvas::SetFontBold(bool bold) { CanvasFontBold(bold ? 1 : 0); }
void THtmlCanvas::SetFontSize(int points) { CanvasFontSize(points); }
