// SPDX-License-Identifier: MIT
// PlayRulesTest.cpp: selecting circles, entering digits, refusals and the
// congratulation, against the rules with a recording window side.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "Connections.h"
#include "Invariants.h"
#include "Puzzle.h"
#include "RecordingView.h"

namespace {
using Calls = std::vector<std::string>;

// A started puzzle whose start-up calls are already cleared from the record. View must stay
// declared before Puzzle, which is built on it.
struct Board {
  TRecordingView View;
  TPuzzle Puzzle{View, View};
  Board() {
    Puzzle.FormActivate();
    View.Calls.clear();
  }
  // Puts digits on the board through Restore, past the rules of play, so a test can begin from any
  // position. Element n is circle n; element 0 is padding, and the loop starts at 1 because the
  // state's circle array rejects index 0. Selection, solutions and counters stay as they were.
  void Place(std::array<int, 7> digits) {
    TPuzzleState placed = Puzzle.State();
    for (int i = 1; i <= 6; ++i) placed.Digits[i] = digits[i];
    Puzzle.Restore(placed);
    View.Calls.clear();
  }
  // KeyPress takes the key by reference and zeroes it to mark it consumed; the by-value parameter
  // here lets tests pass literals.
  void Type(char key) {
    Puzzle.KeyPress(key);
    EXPECT_EQ(key, '\0');
  }
  std::array<int, 7> Digits() const {
    std::array<int, 7> d{};
    for (int i = 1; i <= 6; ++i) d[i] = Puzzle.State().Digits[i];
    return d;
  }
};

// One event of the selection table: a click on circle (1..6) or a typed key.
struct Step {
  std::string Event;
  Calls Drawn;
  std::array<int, 7> Digits;
  int Selected;
};

// The steps share one board, so each row starts from the state the row above left behind; moving
// or dropping a row changes what the later ones must expect.
TEST(Selection, FollowsTheStateTable) {
  const std::vector<Step> steps = {
      {"click 3", {"Ring 3"}, {0, 0, 0, 0, 0, 0, 0}, 3},
      {"key a", {}, {0, 0, 0, 0, 0, 0, 0}, 3},
      {"key 0", {}, {0, 0, 0, 0, 0, 0, 0}, 3},
      {"key 7", {}, {0, 0, 0, 0, 0, 0, 0}, 3},
      {"key 4", {"Circle 1", "Circle 2", "Circle 3", "Circle 4", "Circle 5", "Circle 6"}, {0, 0, 0, 4, 0, 0, 0}, 0},
      {"key 2", {}, {0, 0, 0, 4, 0, 0, 0}, 0},
      {"click 3", {"Ring 3"}, {0, 0, 0, 0, 0, 0, 0}, 3},  // a filled circle is emptied
      {"click 3", {"Circle 3", "Ring 3"}, {0, 0, 0, 0, 0, 0, 0}, 3},
      {"click 5", {"Circle 3", "Ring 5"}, {0, 0, 0, 0, 0, 0, 0}, 5},
      {"key 6", {"Circle 1", "Circle 2", "Circle 3", "Circle 4", "Circle 5", "Circle 6"}, {0, 0, 0, 0, 0, 6, 0}, 0},
      {"click 1", {"Ring 1"}, {0, 0, 0, 0, 0, 6, 0}, 1},
      {"key 6", {"Circle 1", "Circle 2", "Circle 3", "Circle 4", "Circle 5", "Circle 6"}, {0, 6, 0, 0, 0, 0, 0}, 0},
  };
  Board board;
  for (const Step& step : steps) {
    board.View.Calls.clear();
    // The last character is the operand: '3' in "click 3" becomes circle 3, while 'a' in "key a"
    // is typed as it stands.
    const char what = step.Event.back();
    if (step.Event.starts_with("click"))
      board.Puzzle.SelectCircle(what - '0');
    else
      board.Type(what);
    EXPECT_EQ(board.View.Calls, step.Drawn) << step.Event;
    EXPECT_EQ(board.Digits(), step.Digits) << step.Event;
    EXPECT_EQ(board.Puzzle.State().Selected, step.Selected) << step.Event;
  }
}

TEST(Selection, EveryCharacterIsConsumedWithOrWithoutSelection) {
  Board board;
  // Counts in int, because a char could not reach 256 and the loop would not end.
  for (int code = 0; code < 256; ++code) {
    char key = static_cast<char>(code);
    board.Puzzle.KeyPress(key);
    EXPECT_EQ(key, '\0') << code;
  }
  EXPECT_TRUE(board.View.Calls.empty());  // nothing selected: nothing happens
}

struct Refusal {
  const char* Name;
  std::array<int, 7> Before;
  int Circle;
  char Key;
  std::string Message;  // empty when the digit is accepted
  std::array<int, 7> After;
};

// Consecutive digits may not share a line. In the first case both neighbours of circle 1 object to
// 4, circle 2 with 5 and circle 3 with 3; the connection table lists 1-2 before 1-3, so the
// message names 5. A digit already on the board is moved, not copied: 4 leaves circle 6 when
// circle 1 accepts it, and stays there when circle 1 refuses it.
TEST(TryInsert, RefusesAndAcceptsByTheLines) {
  const std::vector<Refusal> cases = {
      {"first refusing neighbour in table order", {0, 0, 5, 3, 0, 0, 0}, 1, '4', "4 cannot connect to 5.",
       {0, 0, 5, 3, 0, 0, 0}},
      {"higher neighbour refuses", {0, 0, 5, 0, 0, 0, 0}, 1, '4', "4 cannot connect to 5.", {0, 0, 5, 0, 0, 0, 0}},
      {"lower neighbour refuses", {0, 0, 5, 0, 0, 0, 0}, 1, '6', "6 cannot connect to 5.", {0, 0, 5, 0, 0, 0, 0}},
      {"empty neighbours refuse nothing, not even 1", {0, 0, 0, 0, 0, 0, 0}, 1, '1', "", {0, 1, 0, 0, 0, 0, 0}},
      {"a pair without a line never refuses", {0, 0, 0, 0, 0, 0, 2}, 1, '3', "", {0, 3, 0, 0, 0, 0, 2}},
      {"digit moved from a neighbour is not refused by it", {0, 0, 4, 0, 0, 0, 0}, 1, '4', "", {0, 4, 0, 0, 0, 0, 0}},
      {"digit moved from afar", {0, 0, 0, 0, 0, 0, 4}, 1, '4', "", {0, 4, 0, 0, 0, 0, 0}},
      {"refused digit goes back where it came from", {0, 0, 5, 0, 0, 0, 4}, 1, '4', "4 cannot connect to 5.",
       {0, 0, 5, 0, 0, 0, 4}},
  };
  for (const Refusal& c : cases) {
    Board board;
    board.Place(c.Before);
    board.Puzzle.SelectCircle(c.Circle);
    // Drops the ring drawn by the selection, so that the record holds the key's effects alone.
    board.View.Calls.clear();
    board.Type(c.Key);
    EXPECT_EQ(board.Digits(), c.After) << c.Name;
    if (c.Message.empty()) {
      EXPECT_TRUE(board.View.Messages.empty()) << c.Name;
      EXPECT_EQ(board.Puzzle.State().Selected, 0) << c.Name;
      EXPECT_EQ(board.View.Calls.size(), 6u) << c.Name;
    } else {
      EXPECT_EQ(board.View.Calls, Calls{"Message"}) << c.Name;  // a refusal draws nothing
      EXPECT_EQ(board.View.Messages, std::vector<std::string>{c.Message}) << c.Name;
      EXPECT_EQ(board.Puzzle.State().Selected, c.Circle) << c.Name;
    }
  }
}

TEST(TryInsert, AfterARefusalAnAllowedDigitIsAcceptedWithoutAnotherClick) {
  Board board;
  board.Place({0, 0, 5, 0, 0, 0, 0});
  board.Puzzle.SelectCircle(1);
  board.Type('4');
  ASSERT_EQ(board.Puzzle.State().Selected, 1);
  // Goes to circle 1 again, as the refusal kept it selected; 1 and the 5 in circle 2 are not
  // consecutive.
  board.Type('1');
  EXPECT_EQ(board.Digits(), (std::array<int, 7>{0, 1, 5, 0, 0, 0, 0}));
  EXPECT_EQ(board.Puzzle.State().Selected, 0);
}

TEST(TryInsert, SixthDigitOfASolutionRedrawsAllThenCongratulates) {
  Board board;
  const std::string solution = "146352";
  for (int circle = 1; circle <= 6; ++circle) {
    board.Puzzle.SelectCircle(circle);
    // Cleared for every circle, so after the loop the record covers just the sixth digit.
    board.View.Calls.clear();
    board.Type(solution[circle - 1]);
  }
  EXPECT_EQ(board.View.Calls, (Calls{"Circle 1", "Circle 2", "Circle 3", "Circle 4", "Circle 5", "Circle 6", "Message"}));
  EXPECT_EQ(board.View.Messages, std::vector<std::string>{"Congratulations\rYou solved it!!!"});
  EXPECT_EQ(board.Puzzle.State().Selected, 0);
  // A solved board can be taken apart again.
  board.Puzzle.SelectCircle(4);
  EXPECT_EQ(board.Puzzle.State().Digits[4], 0);
}

// Every placement entered in every order: only the two solutions ever fill
// the board, and the invariants hold after every event.
TEST(TryInsert, OnlyTheTwoSolutionsCanFillTheBoard) {
  // Both arrays must start sorted: next_permutation returns false on wrapping round to sorted
  // order, so a later start would skip arrangements. That makes 720 placements times 720 orders,
  // or 518,400 games, and the wrap leaves order ready for reuse.
  std::array<int, 6> placement{1, 2, 3, 4, 5, 6};
  std::set<std::string> filled;
  Board board;
  do {
    std::array<int, 6> order{1, 2, 3, 4, 5, 6};
    do {
      board.Puzzle.ResetBtnClick();
      board.View.Calls.clear();
      board.View.Messages.clear();
      for (int circle : order) {
        board.Puzzle.SelectCircle(circle);
        // A refused digit leaves its circle empty and the next click moves on, so such a game ends
        // with a gap and without congratulation.
        board.Type(static_cast<char>('0' + placement[circle - 1]));
        ExpectInvariants(board.Puzzle.State(), "entering");
      }
      if (!board.View.Messages.empty() && board.View.Messages.back().starts_with("Congratulations")) {
        std::string digits;
        for (int d : placement) digits += static_cast<char>('0' + d);
        // Many entry orders reach the same solution; the set keeps one copy of it.
        filled.insert(digits);
      }
    } while (std::next_permutation(order.begin(), order.end()));
  } while (std::next_permutation(placement.begin(), placement.end()));
  EXPECT_EQ(filled, (std::set<std::string>{"146352", "631425"}));
}

TEST(TryInsert, InvariantsHoldOverRandomPlay) {
  // The fixed seed gives the same sequence on each run, as the standard defines this generator's
  // output, so a failing event number can be reached again.
  std::mt19937 random(20261222);
  Board board;
  for (int event = 0; event < 200000; ++event) {
    // About half the events type a key and a quarter click a circle. A reset comes about once in
    // 200 events, rare enough for the board to fill up between resets.
    switch (random() % 4) {
      case 0:
        board.Puzzle.SelectCircle(1 + static_cast<int>(random() % 6));
        break;
      case 3:
        if (random() % 50 == 0) board.Puzzle.ResetBtnClick();
        break;
      default:
        // Draws '0' to '7', so the keys just outside the valid digits 1 to 6 are tried too.
        board.Type(static_cast<char>('0' + random() % 8));
    }
    const TPuzzleState& state = board.Puzzle.State();
    ExpectInvariants(state, "event " + std::to_string(event));
    // The board tells the truth; the ring hides what the selected circle shows.
    for (int i = 1; i <= 6; ++i) {
      if (i == state.Selected) continue;
      ASSERT_EQ(board.View.Shown[i], state.Digits[i]) << "event " << event << ", circle " << i;
    }
  }
}
}  // namespace
