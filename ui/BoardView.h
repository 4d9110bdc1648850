// SPDX-License-Identifier: MIT
// BoardView.h: the window side that the rules draw on: the board image and its
// geometry, the solution list, the message boxes and the hint pause; and the
// board as screen readers see it, told of every change.
#pragma once

#include <functional>
#include <string>

#include "BoardGeometry.h"
#include "Image.h"
#include "Memo.h"
#include "PuzzleState.h"
#include "PuzzleView.h"

class TBoardView final : public TPuzzleView {
 public:
  using TPauseFunction = std::function<void(int milliseconds)>;

  TBoardView(TImage& board, TMemo& solutionList, TPauseFunction pause);

  const TBoardGeometry& Geometry() const { return Places; }
  // Screen readers see six circles named from state; a press on one runs
  // select, as a click on it would.
  void DescribeForScreenReaders(const TPuzzleState& state, std::function<void(int circle)> select);
  // After an event: tells a listening screen reader that the circles' names
  // may have changed.
  void AnnounceChanges();

  void ClearSolutionList() override;
  void AddSolutionLine(const std::string& line) override;
  void DrawBoard() override;
  void DrawCircle(int circle, int digit) override;
  void DrawSelectionRing(int circle) override;
  void DrawCentredChar(int circle, char character) override;
  void ShowMessage(const std::string& text) override;
  void UpdateBoard() override;
  void Pause(int milliseconds) override;

 private:
  TImage& Board;
  TMemo& SolutionList;
  TPauseFunction PauseFor;
  TBoardGeometry Places;
};
