// SPDX-License-Identifier: MIT
// PlatformInputE2ETest.cpp: real X input that the platform the game was
// designed for handles in its own way: a double-click, Ctrl with a digit,
// Enter on the focused button.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameOnScreen.h"

namespace {
class PlatformInputE2E : public TGameOnScreen {
 protected:
  PlatformInputE2E() : TGameOnScreen(TXSession::TDesktop::WithWindowManager) {}
  void SetUp() override {
    Start();
    ASSERT_TRUE(ShowsEventually("000000"));
  }
};

TEST_F(PlatformInputE2E, ADoubleClickOnASolutionLineGivesOneHint) {
  const QPoint line = WindowPos + QPoint(464 + 40, 392 + 10);
  X.Xdotool({"mousemove", std::to_string(line.x()), std::to_string(line.y()), "click", "--repeat", "2", "1"});
  std::string hint;
  ASSERT_TRUE(TXSession::WaitUntil([&] { return (hint = Shown()) != "000000"; }));
  EXPECT_EQ(std::count(hint.begin(), hint.end(), '0'), 5) << hint;  // one pick
  ASSERT_TRUE(ShowsEventually("000000"));
  // A second hint would have begun by now, the second click being queued
  // before this round trip.
  ASSERT_TRUE(X.Ping(Window));
  EXPECT_EQ(Shown(), "000000");
}

TEST_F(PlatformInputE2E, CtrlWithADigitPlacesNothing) {
  ClickCircle(4);
  ASSERT_TRUE(TXSession::WaitUntil([&] { return Ringed(4); }));
  Key("ctrl+1");
  ASSERT_TRUE(X.Ping(Window));
  EXPECT_EQ(Shown(), "000000");
  EXPECT_TRUE(Ringed(4));
  Key("1");
  EXPECT_TRUE(ShowsEventually("000100"));
}

TEST_F(PlatformInputE2E, EnterOnTheFocusedResetButtonResets) {
  ClickCircle(2);
  Key("5");
  ASSERT_TRUE(ShowsEventually("050000"));
  Key("Tab");  // from the instructions to the solution list
  Key("Tab");  // and on to Reset
  Key("Return");
  EXPECT_TRUE(ShowsEventually("000000"));
}
}  // namespace
