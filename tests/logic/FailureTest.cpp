// SPDX-License-Identifier: MIT
// FailureTest.cpp: an error halfway through any event leaves the state as it
// was before the event, draws the board from it, and still reaches the caller.
#include <gtest/gtest.h>

#include <functional>

#include "Puzzle.h"
#include "RecordingView.h"

namespace {
// Fails the first window-side call whose record starts with FailOn.
class TFailingView : public TRecordingView {
 public:
  std::string FailOn;
  // Runs before the base class records, so the call that fails leaves no entry in Calls and no
  // change in Shown.
  void Check(const std::string& call) {
    if (!FailOn.empty() && call.starts_with(FailOn)) {
      // Disarmed before the throw, since the puzzle redraws the board after the error: with
      // "Circle 4" still set, that redraw would fail as well.
      FailOn.clear();
      throw ERangeError();
    }
  }
  void AddSolutionLine(const std::string& line) override {
    Check("AddLine");
    TRecordingView::AddSolutionLine(line);
  }
  void DrawBoard() override {
    Check("DrawBoard");
    TRecordingView::DrawBoard();
  }
  void DrawCircle(int circle, int digit) override {
    Check("Circle " + std::to_string(circle));
    TRecordingView::DrawCircle(circle, digit);
  }
  void DrawSelectionRing(int circle) override {
    Check("Ring");
    TRecordingView::DrawSelectionRing(circle);
  }
  void ShowMessage(const std::string& text) override {
    Check("Message");
    TRecordingView::ShowMessage(text);
  }
  void Pause(int milliseconds) override {
    Check("Pause");
    TRecordingView::Pause(milliseconds);
  }
};

struct Case {
  const char* Name;
  std::string FailOn;
  std::function<void(TPuzzle&)> Event;
};

TEST(Failure, AnErrorInAnyEventRestoresTheStateAndRedrawsIt) {
  const std::vector<Case> cases = {
      {"start-up, second solution line", "AddLine", [](TPuzzle& p) { p.FormActivate(); }},
      {"Reset", "DrawBoard", [](TPuzzle& p) { p.ResetBtnClick(); }},
      {"selection", "Ring", [](TPuzzle& p) { p.SelectCircle(6); }},
      {"accepted digit, halfway through the redraw", "Circle 4",
       [](TPuzzle& p) {
         // Circle 5 is joined to circle 1, which holds 1. 6 and 1 are not consecutive, so the
         // digit is accepted and the redraw begins.
         char key = '6';
         p.KeyPress(key);
         EXPECT_EQ(key, '\0');
       }},
      {"refused digit, in the message box", "Message",
       [](TPuzzle& p) {
         // 2 and 1 are consecutive, so circle 1 refuses the digit and the message box comes up.
         char key = '2';
         p.KeyPress(key);
       }},
      {"hint, in the pause", "Pause", [](TPuzzle& p) { p.SolutionMemoClick(1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TFailingView view;
    TPuzzle puzzle(view, view);
    puzzle.FormActivate();
    view.Picks.assign(12, 2);
    // Raises the second counter to 1, so that restored counters can be told from freshly zeroed
    // ones.
    puzzle.SolutionMemoClick(1);
    puzzle.SelectCircle(1);
    char key = '1';
    puzzle.KeyPress(key);  // circle 1 holds 1
    puzzle.SelectCircle(5);  // selected and empty
    const TPuzzleState before = puzzle.State();
    view.Calls.clear();

    // Set after the preparation, whose own drawing and hint would otherwise set off the failure.
    view.FailOn = c.FailOn;
    EXPECT_THROW(c.Event(puzzle), ERangeError);

    EXPECT_EQ(puzzle.State().Digits, before.Digits);
    EXPECT_EQ(puzzle.State().Selected, before.Selected);
    EXPECT_EQ(puzzle.State().Solutions, before.Solutions);
    EXPECT_EQ(puzzle.State().HintCounts, before.HintCounts);
    EXPECT_EQ(view.Shown, before.Digits);
    const std::vector<std::string> redraw = {"DrawBoard", "Circle 1", "Circle 2", "Circle 3",
                                             "Circle 4",  "Circle 5", "Circle 6", "Ring 5"};
    // Without this stop, a shorter record would make the subtraction below step in front of the
    // vector's start.
    ASSERT_GE(view.Calls.size(), redraw.size());
    // Compares the last eight calls; those ahead of them belong to the event, such as Circle 1 to
    // 3 drawn before Circle 4 failed.
    EXPECT_TRUE(std::equal(redraw.begin(), redraw.end(), view.Calls.end() - static_cast<long>(redraw.size())));
  }
}
}  // namespace
