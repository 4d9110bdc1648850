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
  ASSERT_TRUE(Eventually([&] { return (hint = Shown()) != "000000"; }, "a hint over the empty board"));
  EXPECT_EQ(std::count(hint.begin(), hint.end(), '0'), 5) << hint;  // one pick
  ASSERT_TRUE(ShowsEventually("000000"));
  // A second hint would have begun by now, the second click being queued
  // before this round trip.
  ASSERT_TRUE(X.Ping(Window));
  EXPECT_EQ(Shown(), "000000");
}

TEST_F(PlatformInputE2E, CtrlWithADigitPlacesNothing) {
  ClickCircle(4);
  ASSERT_TRUE(Eventually([&] { return Ringed(4); }, "the ring on circle 4"));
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

// The French layout, where the digits need Shift, has dead keys; Compose is
// the right Alt key, in the keymap before the game starts (a key that
// xdotool bound for the moment could be gone again when the game reads it).
class FrenchLayoutE2E : public TGameOnScreen {
 protected:
  FrenchLayoutE2E() : TGameOnScreen(TXSession::TDesktop::WithWindowManager) {}
  void SetUp() override {
    ASSERT_EQ(X.Run({"setxkbmap", "-layout", "fr", "-option", "compose:ralt"}).first, 0);
    Start({.Environment = {"LANG=C.UTF-8"}});
    ASSERT_TRUE(ShowsEventually("000000"));
  }
  // A click that empties the circle again, 10 pixels from where the last
  // click was: on the same spot so soon after, it would end a double-click,
  // which counts as one click.
  void EmptyAgain(int circle) {
    ClickAt(BoardPos + QPoint(TableCenters[circle].x + 10, TableCenters[circle].y));
  }
};

// A composed sequence makes a character that is no digit (¹, ½), so it
// places nothing, whether the focus is on a memo or on Reset; the plain
// digit keys after it place their digits.
TEST_F(FrenchLayoutE2E, ComposedSequencesPlaceNothingWhereverTheFocusIs) {
  struct TCase {
    const char* Focus;
    std::vector<std::string> FocusKeys;
  };
  const TCase focuses[] = {{"the instructions", {}}, {"Reset", {"Tab", "Tab"}}};
  const std::vector<std::vector<std::string>> sequences = {{"dead_circumflex", "1"}, {"Multi_key", "1", "2"}};
  for (const TCase& focus : focuses) {
    SCOPED_TRACE(focus.Focus);
    for (const std::string& key : focus.FocusKeys) Key(key);
    for (const auto& sequence : sequences) {
      SCOPED_TRACE(sequence.front());
      ClickCircle(4);
      ASSERT_TRUE(Eventually([&] { return Ringed(4); }, "the ring on circle 4"));
      for (const std::string& key : sequence) Key(key);
      ASSERT_TRUE(X.Ping(Window));
      EXPECT_EQ(Shown(), "000000");
      EXPECT_TRUE(Ringed(4));
      Key("3");
      EXPECT_TRUE(ShowsEventually("000300"));
      EmptyAgain(4);
      ASSERT_TRUE(ShowsEventually("000000"));
    }
    ClickCircle(2);
    Key("KP_6");  // the keypad's digits too
    EXPECT_TRUE(ShowsEventually("060000"));
    EmptyAgain(2);
    ASSERT_TRUE(ShowsEventually("000000"));
  }
}
