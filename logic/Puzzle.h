// SPDX-License-Identifier: MIT
// Puzzle.h: the rules of the game. Start-up and Reset, selecting a circle,
// entering a digit and showing a hint. The rules own the puzzle state and the
// random picks, and draw through the window side's TPuzzleView.
#pragma once

#include <string>

#include "PuzzleState.h"
#include "PuzzleView.h"
#include "RandomSource.h"

inline constexpr int MaxHintPicks = 6;
inline constexpr int HintPause = 1000;  // milliseconds
inline const std::string RefusalText = "%d cannot connect to %d.";
inline const std::string CongratulationText = "Congratulations\rYou solved it!!!";

class TPuzzle {
 public:
  TPuzzle(TPuzzleView& view, TRandomSource& random) : View(view), Random(random) {}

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

  const TPuzzleState& State() const { return Current; }
  // Puts a state back, as it stood before, and draws the player's board from
  // it: digits and selection ring.
  void Restore(const TPuzzleState& state);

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

  TPuzzleState Current;
  TPuzzleView& View;
  TRandomSource& Random;
};
