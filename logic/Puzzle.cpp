// SPDX-License-Identifier: MIT
// Puzzle.cpp: the rules of the game, step by step as the player meets them.
#include "Puzzle.h"

#include <algorithm>
#include <cstdlib>

#include "Connections.h"
#include "Format.h"
#include "SolutionSearch.h"

template <typename Step>
void TPuzzle::Atomically(Step step) {
  const TPuzzleState before = State;
  try {
    step();
  } catch (...) {
    State = before;
    DrawPlayersBoard();
    throw;
  }
}

void TPuzzle::FormActivate() { Atomically([this] { StartUp(); }); }

void TPuzzle::StartUp() {
  View.ClearSolutionList();
  State.Solutions.SetLength(0);
  Placement.SetLength(CircleCount);
  for (int i = 0; i < CircleCount; ++i) Placement[i] = 0;
  auto test = [this](const TDynArray<int>& values) { TestPermutation(values); };
  Permute(5, 0, Placement, test);
  State.HintCounts.SetLength(State.Solutions.Length());
  Reset();
  View.SeedRandom();
}

void TPuzzle::ResetBtnClick() { Atomically([this] { Reset(); }); }

void TPuzzle::Reset() {
  for (int i = 1; i <= CircleCount; ++i) State.Digits[i] = 0;
  for (int i = 0; i < State.HintCounts.Length(); ++i) State.HintCounts[i] = 0;
  // Nothing stays marked after Reset, so nothing may silently take the digit keys.
  State.Selected = 0;
  View.DrawBoard();
}

void TPuzzle::TestPermutation(const TDynArray<int>& values) {
  for (const TConnection& line : Connections)
    if (std::abs(values[line.From - 1] - values[line.To - 1]) == 1) return;
  std::string solution;
  for (int i = 0; i < values.Length(); ++i) solution += std::to_string(values[i]);
  State.Solutions.SetLength(State.Solutions.Length() + 1);
  State.Solutions[State.Solutions.Length() - 1] = solution;
  View.AddSolutionLine("Solution " + std::to_string(State.Solutions.Length()));
}

void TPuzzle::SelectCircle(int circle) {
  Atomically([this, circle] {
    if (State.Selected != 0) {
      State.Digits[State.Selected] = 0;
      View.DrawCircle(State.Selected);
      State.Selected = 0;
    }
    State.Selected = circle;
    State.Digits[circle] = 0;
    View.DrawSelectionRing(circle);
  });
}

// The character is consumed first, so that not even an error lets it through.
void TPuzzle::KeyPress(char& Key) {
  const char typed = Key;
  Key = '\0';
  Atomically([this, typed] {
    if (State.Selected > 0 && typed >= '1' && typed <= '6') TryInsert(State.Selected, typed - '0');
  });
}

void TPuzzle::TryInsert(int circle, int digit) {
  const int oldDigit = State.Digits[circle];
  State.Digits[circle] = digit;
  int movedFrom = 0;
  for (int i = 1; i <= CircleCount; ++i) {
    if (i != circle && State.Digits[i] == digit) {
      State.Digits[i] = 0;
      movedFrom = i;
      break;
    }
  }
  for (const TConnection& line : Connections) {
    if (line.From != circle) continue;
    const int neighbour = State.Digits[line.To];
    if (neighbour != 0 && std::abs(neighbour - digit) == 1) {
      View.ShowMessage(Format(RefusalText, {digit, neighbour}));
      State.Digits[circle] = oldDigit;
      // The refused digit goes back where it came from, so the board on
      // screen, which a refusal does not redraw, still tells the truth.
      if (movedFrom != 0) State.Digits[movedFrom] = digit;
      return;
    }
  }
  State.Selected = 0;
  if (DrawAllCircles()) View.ShowMessage(CongratulationText);
}

bool TPuzzle::DrawAllCircles() {
  bool full = true;
  for (int i = 1; i <= CircleCount; ++i) {
    View.DrawCircle(i);
    if (State.Digits[i] == 0) full = false;
  }
  return full;
}

void TPuzzle::DrawPlayersBoard() {
  View.DrawBoard();
  DrawAllCircles();
  if (State.Selected != 0) View.DrawSelectionRing(State.Selected);
}

void TPuzzle::SolutionMemoClick(int caretLine) { Atomically([this, caretLine] { ShowHint(caretLine); }); }

void TPuzzle::ShowHint(int caretLine) {
  const int line = std::min(caretLine, 1);
  const std::string& solution = State.Solutions[line];
  View.DrawBoard();
  int& count = State.HintCounts[line];
  if (count < MaxHintPicks) ++count;
  for (int pick = 0; pick < count; ++pick) {
    const int circle = View.RandomCircleIndex() + 1;
    View.DrawCentredChar(circle, CharAt(solution, circle));
  }
  View.UpdateBoard();
  View.Pause(HintPause);
  // Give the player's board back rather than leave it looking empty.
  DrawPlayersBoard();
}
