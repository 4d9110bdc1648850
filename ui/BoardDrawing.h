// SPDX-License-Identifier: MIT
// BoardDrawing.h: the drawing of the board on the image's bitmap: the whole
// board, one circle with its digit, the selection ring and a hint character.
#pragma once

#include "Image.h"
#include "PuzzleState.h"

inline constexpr int BoardFontPoints = 16;
inline constexpr int SelectionPenWidth = 3;
inline constexpr const char* MeasuringText = "4";
inline constexpr const char* EmptyCircleText = "   ";

// Frame, the ten lines and six empty circles, whatever the digits; computes
// the centres and the text half-sizes on the way.
void DrawBoard(TImage& image, TPuzzleState& state);
void DrawCircle(TImage& image, const TPuzzleState& state, int circle);
// A thick ring just inside the outline; it hides the circle's digit.
void DrawSelectionRing(TImage& image, const TPuzzleState& state, int circle);
void DrawCentredChar(TImage& image, const TPuzzleState& state, int circle, char character);
