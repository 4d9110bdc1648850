// SPDX-License-Identifier: MIT
// Puzzle.h: the rules of the game. Start-up and Reset, selecting a circle,
// entering a digit and showing a hint, acting on the puzzle state and drawing
// through the window side's TPuzzleView.
#pragma once

#include <string>

#include "PuzzleState.h"
#include "PuzzleView.h"

inline constexpr int MaxHintPicks = 6;
inline constexpr int HintPause = 1000;  // milliseconds
inline const std::string RefusalText = "%d cannot connect to %d.";
inline const std::string CongratulationText = "Congratulations\rYou solved it!!!";

class TPuzzle {
 public:
  explicit TPuzzle(TPuzzleView& view) : View(view) {}

  void FormActivate();
  void ResetBtnClick();
  // Each event either completes or, when an error escapes it, leaves the
  // state as it was before and the board drawn from it; the error goes on.
  // The selection rule for a circle that a click has hit.
  void SelectCircle(int circle);
  // Every character is consumed: Key is the null character on return.
  void KeyPress(char& Key);
  // A click in the solution list, whose caret stands on caretLine.
  void SolutionMemoClick(int caretLine);

  TPuzzleState State;

 private:
  template <typename Step>
  void Atomically(Step step);
  void StartUp();
  void Reset();
  void ShowHint(int caretLine);
  void TestPermutation(const TDynArray<int>& values);
  void TryInsert(int circle, int digit);
  // Redraws the six circles; true when all of them hold a digit.
  bool DrawAllCircles();
  // The whole board as the state says: digits and the selection ring.
  void DrawPlayersBoard();

  TPuzzleView& View;
};
