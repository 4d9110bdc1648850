// SPDX-License-Identifier: MIT
// PuzzleView.h: the one narrow interface through which the puzzle rules reach
// the window side: the solution list, the board drawing, message boxes and the
// hint pause. Tests drive the rules with a recording one.
#pragma once

#include <string>

class TPuzzleView {
 public:
  virtual void ClearSolutionList() = 0;
  virtual void AddSolutionLine(const std::string& line) = 0;
  // Draws frame, lines and six empty circles.
  virtual void DrawBoard() = 0;
  // Redraws one circle with its digit (0: none), wiping a selection ring.
  virtual void DrawCircle(int circle, int digit) = 0;
  virtual void DrawSelectionRing(int circle) = 0;
  virtual void DrawCentredChar(int circle, char character) = 0;
  // Shows a modal message box; returns when the player has closed it.
  virtual void ShowMessage(const std::string& text) = 0;
  // Puts the board on screen at once, before a pause.
  virtual void UpdateBoard() = 0;
  virtual void Pause(int milliseconds) = 0;

 protected:
  ~TPuzzleView() = default;
};
