// SPDX-License-Identifier: MIT
// StartupTest.cpp: the connection table, the exhaustive search, start-up and Reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "Connections.h"
#include "Puzzle.h"
#include "RecordingView.h"
#include "SolutionSearch.h"

namespace {
// The order matters: the list is emptied before lines are added, which keeps a second start-up
// from doubling them.
const std::vector<std::string> StartupCalls = {"ClearList", "AddLine Solution 1", "AddLine Solution 2", "DrawBoard",
                                               "Seed"};

// Ten lines, each stored in both directions, make the twenty entries.
TEST(Connections, TwentyEntriesSortedBothDirectionsNoSelfOrOneSix) {
  ASSERT_EQ(Connections.size(), 20u);
  std::set<std::pair<int, int>> entries;
  for (const TConnection& c : Connections) {
    EXPECT_NE(c.From, c.To);
    entries.insert({c.From, c.To});
  }
  // Sorted by From, then To: this order decides which neighbour a refusal names when several
  // object. Equal entries would pass here, but the size of 20 together with the ten lines found in
  // both directions leaves no room for duplicates.
  EXPECT_TRUE(std::is_sorted(Connections.begin(), Connections.end(),
                             [](auto a, auto b) { return std::pair(a.From, a.To) < std::pair(b.From, b.To); }));
  for (const TConnection& c : Connections) EXPECT_TRUE(entries.count({c.To, c.From})) << c.From << "-" << c.To;
  EXPECT_FALSE(entries.count({1, 6}));
  EXPECT_FALSE(entries.count({6, 1}));
  const std::set<std::pair<int, int>> lines = {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3},
                                               {2, 6}, {3, 4}, {3, 6}, {4, 5}, {5, 6}};
  std::set<std::pair<int, int>> found;
  for (const TConnection& c : Connections)
    if (c.From < c.To) found.insert({c.From, c.To});
  EXPECT_EQ(found, lines);
}

std::string AsDigits(const TDynArray<int>& values) {
  std::string text;
  for (int i = 0; i < values.Length(); ++i) text += static_cast<char>('0' + values[i]);
  return text;
}

TEST(Search, TestsAll720PlacementsInOrderWithoutPruning) {
  TDynArray<int> values;
  values.SetLength(6);
  std::vector<std::string> tested;
  // Turns the placement into text at once, because the search goes on changing the same array and
  // leaves it zeroed.
  auto record = [&](const TDynArray<int>& placement) { tested.push_back(AsDigits(placement)); };
  const int entered = Permute(5, 0, values, record);

  // One call for each partial placement of 0 to 6 digits: 1 + 6 + 30 + 120 + 360 + 720 + 720 =
  // 1957. A search that cut off hopeless branches would enter fewer.
  EXPECT_EQ(entered, 1957);
  ASSERT_EQ(tested.size(), 720u);
  EXPECT_EQ(tested[0], "123456");
  EXPECT_EQ(tested[1], "123465");
  EXPECT_EQ(tested[2], "123546");
  EXPECT_EQ(tested.back(), "654321");
  // The two solutions come up as tests 110 and 322.
  EXPECT_EQ(tested[109], "146352");
  EXPECT_EQ(tested[321], "631425");
  EXPECT_EQ(std::set<std::string>(tested.begin(), tested.end()).size(), 720u);
  // Increasing order of (circle of digit 1, circle of digit 2, ...).
  auto circlesOfDigits = [](const std::string& digits) {
    // Inverts the placement: "146352" has digit 1 in circle 1, digit 2 in circle 6 and digit 3 in
    // circle 4, and so becomes "164253".
    std::string circles(6, ' ');
    for (int c = 0; c < 6; ++c) circles[digits[c] - '1'] = static_cast<char>('1' + c);
    return circles;
  };
  for (std::size_t i = 1; i < tested.size(); ++i)
    EXPECT_LT(circlesOfDigits(tested[i - 1]), circlesOfDigits(tested[i])) << i;
  // The search takes back each digit it placed, so the array ends empty.
  EXPECT_EQ(AsDigits(values), "000000");
}

TEST(Startup, BuildsTheStartingStateInOrder) {
  TRecordingView view;
  TPuzzle puzzle(view, view);
  puzzle.FormActivate();

  EXPECT_EQ(view.Calls, StartupCalls);
  ASSERT_EQ(puzzle.State().Solutions.Length(), 2);
  EXPECT_EQ(puzzle.State().Solutions[0], "146352");
  EXPECT_EQ(puzzle.State().Solutions[1], "631425");
  ASSERT_EQ(puzzle.State().HintCounts.Length(), 2);
  EXPECT_EQ(puzzle.State().HintCounts[0], 0);
  EXPECT_EQ(puzzle.State().HintCounts[1], 0);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(puzzle.State().Digits[i], 0);
  EXPECT_EQ(puzzle.State().Selected, 0);
  // The search's working array is shared beyond this puzzle, so it has to be left empty for the
  // next start-up.
  EXPECT_EQ(AsDigits(Placement), "000000");
}

TEST(Startup, SecondRunRebuildsTheSameState) {
  TRecordingView view;
  TPuzzle puzzle(view, view);
  puzzle.FormActivate();
  // The first hint on a line takes one pick, so the second answer stays unused.
  view.Picks = {0, 1};
  puzzle.SolutionMemoClick(0);
  puzzle.SelectCircle(2);
  char key = '4';
  puzzle.KeyPress(key);
  // The expected state comes from an untouched puzzle; the lambda returns it by value, so it
  // outlives that puzzle.
  const TPuzzleState first = [&] {
    TRecordingView fresh;
    TPuzzle other(fresh, fresh);
    other.FormActivate();
    return other.State();
  }();
  view.Calls.clear();
  puzzle.FormActivate();
  EXPECT_EQ(view.Calls, StartupCalls);  // two lines, not four
  EXPECT_EQ(puzzle.State().Solutions, first.Solutions);
  EXPECT_EQ(puzzle.State().HintCounts, first.HintCounts);
  EXPECT_EQ(puzzle.State().Digits, first.Digits);
}

TEST(Reset, AfterHintsZeroesCountersKeepsSolutionsAndEmptiesBoard) {
  TRecordingView view;
  TPuzzle puzzle(view, view);
  puzzle.FormActivate();
  // The three hints take 1, 2 and 1 picks, four of the six. The script must not run short, as the
  // view reads its front without checking.
  view.Picks = {0, 0, 1, 2, 3, 4};
  puzzle.SolutionMemoClick(0);
  puzzle.SolutionMemoClick(0);
  puzzle.SolutionMemoClick(1);
  puzzle.SelectCircle(3);
  char key = '2';
  puzzle.KeyPress(key);
  puzzle.SelectCircle(5);
  ASSERT_EQ(puzzle.State().HintCounts[0], 2);
  view.Calls.clear();

  puzzle.ResetBtnClick();

  // One DrawBoard and nothing more: the circles are not drawn singly, the solution list is left
  // alone and the generator is not seeded again.
  EXPECT_EQ(view.Calls, std::vector<std::string>{"DrawBoard"});
  EXPECT_EQ(puzzle.State().HintCounts[0], 0);
  EXPECT_EQ(puzzle.State().HintCounts[1], 0);
  EXPECT_EQ(puzzle.State().Solutions[0], "146352");
  EXPECT_EQ(puzzle.State().Solutions[1], "631425");
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(puzzle.State().Digits[i], 0);
  // Nothing is marked after Reset, so a digit key goes nowhere.
  EXPECT_EQ(puzzle.State().Selected, 0);
  // Loaded anew, since the earlier KeyPress zeroed it. Circle 5 was selected before Reset, so a
  // leftover selection would take this 4.
  key = '4';
  puzzle.KeyPress(key);
  EXPECT_EQ(puzzle.State().Digits[5], 0);
}

TEST(Reset, BeforeStartupOnlyEmptiesAndDraws) {
  TRecordingView view;
  TPuzzle puzzle(view, view);
  puzzle.ResetBtnClick();
  EXPECT_EQ(view.Calls, std::vector<std::string>{"DrawBoard"});
  EXPECT_EQ(puzzle.State().HintCounts.Length(), 0);
  EXPECT_EQ(puzzle.State().Solutions.Length(), 0);
}

// Circles count from 1 to 6 and lists from 0 to length - 1; the indexes tried lie just outside
// those ranges.
TEST(Checked, IndexOutsideItsRangeRaisesRangeError) {
  TCircleArray<int> circles;
  EXPECT_THROW(circles[0], ERangeError);
  EXPECT_THROW(circles[7], ERangeError);
  EXPECT_NO_THROW(circles[1] = circles[6]);
  TDynArray<int> list;
  list.SetLength(2);
  EXPECT_THROW(list[-1], ERangeError);
  EXPECT_THROW(list[2], ERangeError);
  // 2^31 is one more than a 32-bit int can hold, whereas -2^31 is exactly its minimum and must
  // pass.
  EXPECT_THROW(CheckedNarrow(std::int64_t{1} << 31), EIntOverflow);
  EXPECT_EQ(CheckedNarrow(-(std::int64_t{1} << 31)), INT32_MIN);
}
}  // namespace
