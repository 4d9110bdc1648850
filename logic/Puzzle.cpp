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
  const TPuzzleState before = Current;
  try {
    step();
  } catch (...) {
    Restore(before);
    throw;
  }
}

void TPuzzle::Restore(const TPuzzleState& state) {
  Current = state;
  DrawPlayersBoard();
}

void TPuzzle::FormActivate() { Atomically([this] { StartUp(); }); }

void TPuzzle::StartUp() {
  View.ClearSolutionList();
  Current.Solutions.SetLength(0);
  Placement.SetLength(CircleCount);
  for (int i = 0; i < CircleCount; ++i) Placement[i] = 0;
  auto test = [this](const TDynArray<int>& values) { TestPermutation(values); };
  Permute(5, 0, Placement, test);
  Current.HintCounts.SetLength(Current.Solutions.Length());
  Reset();
  Random.Randomize();
}

void TPuzzle::ResetBtnClick() { Atomically([this] { Reset(); }); }

void TPuzzle::Reset() {
  for (int i = 1; i <= CircleCount; ++i) Current.Digits[i] = 0;
  for (int i = 0; i < Current.HintCounts.Length(); ++i) Current.HintCounts[i] = 0;
  // Nothing stays marked after Reset, so nothing may silently take the digit keys.
  Current.Selected = 0;
  View.DrawBoard();
}

void TPuzzle::TestPermutation(const TDynArray<int>& values) {
  for (const TConnection& line : Connections)
    if (std::abs(values[line.From - 1] - values[line.To - 1]) == 1) return;
  std::string solution;
  for (int i = 0; i < values.Length(); ++i) solution += std::to_string(values[i]);
  Current.Solutions.SetLength(Current.Solutions.Length() + 1);
  Current.Solutions[Current.Solutions.Length() - 1] = solution;
  View.AddSolutionLine("Solution " + std::to_string(Current.Solutions.Length()));
}

void TPuzzle::SelectCircle(int circle) {
  Atomically([this, circle] {
    if (Current.Selected != 0) {
      Current.Digits[Current.Selected] = 0;
      View.DrawCircle(Current.Selected, 0);
      Current.Selected = 0;
    }
    Current.Selected = circle;
    Current.Digits[circle] = 0;
    View.DrawSelectionRing(circle);
  });
}

// The character is consumed first, so that not even an error lets it through.
void TPuzzle::KeyPress(char& Key) {
  const char typed = Key;
  Key = '\0';
  Atomically([this, typed] {
    if (Current.Selected > 0 && typed >= '1' && typed <= '6') TryInsert(Current.Selected, typed - '0');
  });
}

void TPuzzle::TryInsert(int circle, int digit) {
  const int oldDigit = Current.Digits[circle];
  Current.Digits[circle] = digit;
  int movedFrom = 0;
  for (int i = 1; i <= CircleCount; ++i) {
    if (i != circle && Current.Digits[i] == digit) {
      Current.Digits[i] = 0;
      movedFrom = i;
      break;
    }
  }
  for (const TConnection& line : Connections) {
    if (line.From != circle) continue;
    const int neighbour = Current.Digits[line.To];
    if (neighbour != 0 && std::abs(neighbour - digit) == 1) {
      View.ShowMessage(Format(RefusalText, {digit, neighbour}));
      Current.Digits[circle] = oldDigit;
      // The refused digit goes back where it came from, so the board on
      // screen, which a refusal does not redraw, still tells the truth.
      if (movedFrom != 0) Current.Digits[movedFrom] = digit;
      return;
    }
  }
  Current.Selected = 0;
  if (DrawAllCircles()) View.ShowMessage(CongratulationText);
}

bool TPuzzle::DrawAllCircles() {
  bool full = true;
  for (int i = 1; i <= CircleCount; ++i) {
    View.DrawCircle(i, Current.Digits[i]);
    if (Current.Digits[i] == 0) full = false;
  }
  return full;
}

void TPuzzle::DrawPlayersBoard() {
  View.DrawBoard();
  DrawAllCircles();
  if (Current.Selected != 0) View.DrawSelectionRing(Current.Selected);
}

void TPuzzle::SolutionMemoClick(int caretLine) { Atomically([this, caretLine] { ShowHint(caretLine); }); }

void TPuzzle::ShowHint(int caretLine) {
  // The list has two solution lines, and the caret can also stand on the
  // empty line after them: a click there hints at the second solution.
  const int line = std::min(caretLine, 1);
  const std::string& solution = Current.Solutions[line];
  View.DrawBoard();
  int& count = Current.HintCounts[line];
  if (count < MaxHintPicks) ++count;
  for (int pick = 0; pick < count; ++pick) {
    const int circle = Random.PickCircleIndex() + 1;
    View.DrawCentredChar(circle, CharAt(solution, circle));
  }
  View.UpdateBoard();
  View.Pause(HintPause);
  // Give the player's board back rather than leave it looking empty.
  DrawPlayersBoard();
}
