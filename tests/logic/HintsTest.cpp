// SPDX-License-Identifier: MIT
// HintsTest.cpp: hint counters, the picks drawn and the generator behind them.
#include <gtest/gtest.h>

#include <array>

#include "Puzzle.h"
#include "Format.h"
#include "RandomGenerator.h"
#include "RecordingView.h"

namespace {
using Calls = std::vector<std::string>;

struct Board {
  TRecordingView View;
  TPuzzle Puzzle{View, View};
  Board() { Puzzle.FormActivate(); }
  // Clicks line with picks answered by 0 (circle 1); returns the chars drawn.
  int HintPicks(int line) {
    View.Picks.assign(6, 0);
    View.Calls.clear();
    Puzzle.SolutionMemoClick(line);
    return static_cast<int>(std::count_if(View.Calls.begin(), View.Calls.end(),
                                          [](const std::string& c) { return c.starts_with("Char"); }));
  }
};

TEST(Hints, CounterGrowsToSixPerLineIndependently) {
  Board board;
  const std::vector<std::pair<int, int>> clicks = {
      // line clicked, picks expected
      {0, 1}, {0, 2}, {1, 1}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 6}, {0, 6}, {1, 2},
      {2, 3},  // the empty line below counts as solution 2
      {7, 4},  // and so does anything further below
  };
  for (auto [line, picks] : clicks) EXPECT_EQ(board.HintPicks(line), picks) << "line " << line;
  EXPECT_EQ(board.Puzzle.State().HintCounts[0], 6);
  EXPECT_EQ(board.Puzzle.State().HintCounts[1], 4);
  board.Puzzle.ResetBtnClick();
  EXPECT_EQ(board.HintPicks(0), 1);
}

TEST(Hints, DrawsTheSolutionsDigitsAtThePicksThenGivesTheBoardBack) {
  Board board;
  board.Puzzle.SelectCircle(2);
  char key = '5';
  board.Puzzle.KeyPress(key);  // the player's 5 in circle 2
  board.Puzzle.SelectCircle(6);
  for (int i = 0; i < 2; ++i) board.HintPicks(1);
  board.View.Picks = {1, 4, 1};  // circles 2, 5, 2 again
  board.View.Calls.clear();
  board.Puzzle.SolutionMemoClick(1);
  EXPECT_EQ(board.View.Calls,
            (Calls{"DrawBoard", "Char 2 3", "Char 5 2", "Char 2 3", "Update", "Pause 1000", "DrawBoard", "Circle 1",
                   "Circle 2", "Circle 3", "Circle 4", "Circle 5", "Circle 6", "Ring 6"}));
  EXPECT_EQ(board.Puzzle.State().Digits[2], 5);
  EXPECT_EQ(board.Puzzle.State().Selected, 6);
}

TEST(Hints, BeforeStartupAClickIsARangeError) {
  TRecordingView view;
  TPuzzle puzzle(view, view);
  EXPECT_THROW(puzzle.SolutionMemoClick(0), ERangeError);
}

// A wrong range (0..4) or a modulo bias as small as that of a byte taken
// modulo 6 (2.4 %) gives a chi-square far above the bound; a fair generator
// passes it but once in about a million runs.
TEST(RandomGenerator, PicksEachCircleEquallyOften) {
  TRandomGenerator random;
  random.Randomize();
  constexpr int Draws = 600000;
  std::array<int, 6> counts{};
  for (int i = 0; i < Draws; ++i) {
    const int pick = random.PickCircleIndex();
    ASSERT_GE(pick, 0);
    ASSERT_LE(pick, 5);
    ++counts[static_cast<std::size_t>(pick)];
  }
  double chiSquare = 0;
  for (int count : counts) chiSquare += (count - Draws / 6.0) * (count - Draws / 6.0) / (Draws / 6.0);
  EXPECT_LT(chiSquare, 35.9) << "counts " << counts[0] << " " << counts[1] << " " << counts[2] << " " << counts[3]
                             << " " << counts[4] << " " << counts[5];
}

TEST(Format, FillsPlaceholdersInOrder) {
  EXPECT_EQ(Format("%d cannot connect to %d.", {4, 5}), "4 cannot connect to 5.");
  EXPECT_EQ(Format("%s%x %d", {-12}), "%s%x -12");
}
}  // namespace
