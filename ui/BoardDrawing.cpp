// SPDX-License-Identifier: MIT
// BoardDrawing.cpp: every drawing asks the image for its one canvas, so the
// pen and font settings one makes hold for the next.
#include "BoardDrawing.h"

#include <string>

#include "BoardGeometry.h"
#include "Connections.h"

namespace {
void CircleBox(TCanvas& canvas, TPoint center, int radius) {
  canvas.Ellipse(center.x - radius, center.y - radius, center.x + radius, center.y + radius);
}

void TextAtCentre(TCanvas& canvas, const TPuzzleState& state, int circle, const std::string& text) {
  const TPoint center = state.Centers[circle];
  canvas.TextOut(center.x - state.TextHalfWidth, center.y - state.TextHalfHeight, text);
}
}  // namespace

void DrawBoard(TImage& image, TPuzzleState& state) {
  TCanvas& canvas = image.Canvas();
  canvas.Rectangle(0, 0, image.width(), image.height());
  ComputeCenters(image.width(), state);
  for (const TConnection& line : Connections) {
    canvas.MoveTo(state.Centers[line.From].x, state.Centers[line.From].y);
    canvas.LineTo(state.Centers[line.To].x, state.Centers[line.To].y);
  }
  for (int i = 1; i <= CircleCount; ++i) CircleBox(canvas, state.Centers[i], CircleRadius);
  canvas.SetFontBold(true);
  canvas.SetFontSize(BoardFontPoints);
  state.TextHalfWidth = canvas.TextWidth(MeasuringText) / 2;
  state.TextHalfHeight = canvas.TextHeight(MeasuringText) / 2;
}

void DrawCircle(TImage& image, const TPuzzleState& state, int circle) {
  TCanvas& canvas = image.Canvas();
  canvas.SetPenColor(Qt::black);
  canvas.SetPenWidth(1);
  CircleBox(canvas, state.Centers[circle], CircleRadius);
  const int digit = state.Digits[circle];
  TextAtCentre(canvas, state, circle, digit == 0 ? std::string(EmptyCircleText) : std::string(1, static_cast<char>('0' + digit)));
}

void DrawSelectionRing(TImage& image, const TPuzzleState& state, int circle) {
  TCanvas& canvas = image.Canvas();
  canvas.SetPenWidth(SelectionPenWidth);
  CircleBox(canvas, state.Centers[circle], SelectionRingRadius);
  canvas.SetPenWidth(1);
}

void DrawCentredChar(TImage& image, const TPuzzleState& state, int circle, char character) {
  TextAtCentre(image.Canvas(), state, circle, std::string(1, character));
}
