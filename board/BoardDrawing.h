// SPDX-License-Identifier: MIT
// BoardDrawing.h: the drawing of the board on a front end's canvas: the whole
// board, one circle with its digit, the selection ring and a hint character.
#pragma once

#include "BoardGeometry.h"
#include "DrawingApi.h"

inline constexpr int BoardFontPoints = 16;
inline constexpr int SelectionPenWidth = 3;
inline constexpr const char* MeasuringText = "4";
inline constexpr const char* EmptyCircleText = "   ";

// Frame, the ten lines and six empty circles, whatever the digits, on a board
// of that size; computes the centres and the text half-sizes on the way.
void DrawBoard(TDrawingApi& canvas, int width, int height, TBoardGeometry& geometry);
// The circle with its digit, 0 for none.
void DrawCircle(TDrawingApi& canvas, const TBoardGeometry& geometry, int circle, int digit);
// A thick ring just inside the outline; it hides the circle's digit.
void DrawSelectionRing(TDrawingApi& canvas, const TBoardGeometry& geometry, int circle);
void DrawCentredChar(TDrawingApi& canvas, const TBoardGeometry& geometry, int circle, char character);
