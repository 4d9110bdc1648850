// SPDX-License-Identifier: MIT
// BoardDrawing.cpp: every drawing is handed the board's one canvas, so the
// pen and font settings one makes hold for the next.
#include "BoardDrawing.h"

#include <string>

#include "Connections.h"

namespace {
// Draws the board and its circles through the canvas interface, with the geometry as shared state.
// DrawBoard has to run first: it fills in the centres and text half-sizes that the other drawings
// read, and leaves the font they write with.
void CircleBox(TDrawingApi& canvas, TPoint center, int radius) {
  canvas.Ellipse(center.x - radius, center.y - radius, center.x + radius, center.y + radius);
}

void TextAtCentre(TDrawingApi& canvas, const TBoardGeometry& geometry, int circle, const std::string& text) {
  const TPoint center = geometry.Centers[circle];
  canvas.TextOut(center.x - geometry.TextHalfWidth, center.y - geometry.TextHalfHeight, text);
}
}  // namespace

// The centres follow from width alone; height only sizes the frame.
void DrawBoard(TDrawingApi& canvas, int width, int height, TBoardGeometry& geometry) {
  canvas.Rectangle(0, 0, width, height);
  ComputeCenters(width, geometry);
  for (const TConnection& line : Connections) {
    canvas.MoveTo(geometry.Centers[line.From].x, geometry.Centers[line.From].y);
    canvas.LineTo(geometry.Centers[line.To].x, geometry.Centers[line.To].y);
  }
  // Circles follow the lines so that their white fill covers the line ends.
  for (int i = 1; i <= CircleCount; ++i) CircleBox(canvas, geometry.Centers[i], CircleRadius);
  canvas.SetFontBold(true);
  canvas.SetFontSize(BoardFontPoints);
  // Measured after the font is set, since the half-sizes must match the text written later.
  geometry.TextHalfWidth = canvas.TextWidth(MeasuringText) / 2;
  geometry.TextHalfHeight = canvas.TextHeight(MeasuringText) / 2;
}

// Refilling the circle also wipes an earlier ring or character. Digit must be 0 to 9 to give one
// numeral: 4 becomes "4".
void DrawCircle(TDrawingApi& canvas, const TBoardGeometry& geometry, int circle, int digit) {
  canvas.SetPenColor(Black);
  canvas.SetPenWidth(1);
  CircleBox(canvas, geometry.Centers[circle], CircleRadius);
  TextAtCentre(canvas, geometry, circle, digit == 0 ? std::string(EmptyCircleText) : std::string(1, static_cast<char>('0' + digit)));
}

// The ring takes the current pen colour, and the width goes back to 1 because later outlines share
// the pen.
void DrawSelectionRing(TDrawingApi& canvas, const TBoardGeometry& geometry, int circle) {
  canvas.SetPenWidth(SelectionPenWidth);
  CircleBox(canvas, geometry.Centers[circle], SelectionRingRadius);
  canvas.SetPenWidth(1);
}

void DrawCentredChar(TDrawingApi& canvas, const TBoardGeometry& geometry, int circle, char character) {
  TextAtCentre(canvas, geometry, circle, std::string(1, character));
}
