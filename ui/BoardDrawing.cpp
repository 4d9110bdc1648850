// SPDX-License-Identifier: MIT
// BoardDrawing.cpp: every drawing asks the image for its one canvas, so the
// pen and font settings one makes hold for the next.
#include "BoardDrawing.h"

#include <string>

#include "Connections.h"

namespace {
// Draws the board and its later changes on the image's canvas, placing circles and text by the
// shared geometry. DrawBoard fills that geometry with the circle centres and the text half-sizes;
// the other drawings only read it, so DrawBoard has to run before them. Circles are numbered from
// 1.
void CircleBox(TCanvas& canvas, TPoint center, int radius) {
  canvas.Ellipse(center.x - radius, center.y - radius, center.x + radius, center.y + radius);
}

void TextAtCentre(TCanvas& canvas, const TBoardGeometry& geometry, int circle, const std::string& text) {
  const TPoint center = geometry.Centers[circle];
  canvas.TextOut(center.x - geometry.TextHalfWidth, center.y - geometry.TextHalfHeight, text);
}
}  // namespace

void DrawBoard(TImage& image, TBoardGeometry& geometry) {
  TCanvas& canvas = image.Canvas();
  canvas.Rectangle(0, 0, image.width(), image.height());
  ComputeCenters(image.width(), geometry);
  // The lines run from centre to centre, so they come before the circles, which are then drawn
  // over their ends.
  for (const TConnection& line : Connections) {
    canvas.MoveTo(geometry.Centers[line.From].x, geometry.Centers[line.From].y);
    canvas.LineTo(geometry.Centers[line.To].x, geometry.Centers[line.To].y);
  }
  for (int i = 1; i <= CircleCount; ++i) CircleBox(canvas, geometry.Centers[i], CircleRadius);
  canvas.SetFontBold(true);
  canvas.SetFontSize(BoardFontPoints);
  // Measured only once the font is set, since the half-sizes depend on it. The division drops an
  // odd pixel: a width of 9 gives 4.
  geometry.TextHalfWidth = canvas.TextWidth(MeasuringText) / 2;
  geometry.TextHalfHeight = canvas.TextHeight(MeasuringText) / 2;
}

void DrawCircle(TImage& image, const TBoardGeometry& geometry, int circle, int digit) {
  TCanvas& canvas = image.Canvas();
  canvas.SetPenColor(Qt::black);
  canvas.SetPenWidth(1);
  CircleBox(canvas, geometry.Centers[circle], CircleRadius);
  // A digit of 0 means an empty circle; the sum gives a single digit character for 1 to 9 only.
  TextAtCentre(canvas, geometry, circle, digit == 0 ? std::string(EmptyCircleText) : std::string(1, static_cast<char>('0' + digit)));
}

void DrawSelectionRing(TImage& image, const TBoardGeometry& geometry, int circle) {
  TCanvas& canvas = image.Canvas();
  canvas.SetPenWidth(SelectionPenWidth);
  CircleBox(canvas, geometry.Centers[circle], SelectionRingRadius);
  // The canvas keeps its pen and DrawBoard sets no width, so a thick pen left here would thicken
  // the next board's frame and lines.
  canvas.SetPenWidth(1);
}

void DrawCentredChar(TImage& image, const TBoardGeometry& geometry, int circle, char character) {
  TextAtCentre(image.Canvas(), geometry, circle, std::string(1, character));
}
