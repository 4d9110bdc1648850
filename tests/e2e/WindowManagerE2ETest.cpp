// SPDX-License-Identifier: MIT
// WindowManagerE2ETest.cpp: the message boxes and the window as window
// managers and other X clients treat them: a box cannot be lost by
// iconifying it, and a window or box destroyed from outside ends the game or
// counts as closed.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameOnScreen.h"

namespace {
// Motif's hints: which of them are set, then the functions and decorations.
constexpr unsigned long MotifFunctionsSet = 1;
constexpr unsigned long MotifMinimize = 1 << 3;
constexpr unsigned long MotifMaximize = 1 << 4;
constexpr unsigned long MotifDecorMinimize = 1 << 5;
constexpr unsigned long MotifDecorMaximize = 1 << 6;

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

class TBoxOnScreen : public TGameOnScreen {
 protected:
  using TGameOnScreen::TGameOnScreen;
  // Refused: a 2 beside the 1. Returns the box.
  std::string OpenRefusal() {
    Start();
    EXPECT_TRUE(ShowsEventually("000000"));
    ClickCircle(1);
    Key("1");
    ClickCircle(2);
    EXPECT_TRUE(Eventually([&] { return Ringed(2); }, "the ring on circle 2"));
    Key("2");
    std::vector<std::string> boxes;
    EXPECT_TRUE(Eventually([&] { return !(boxes = Boxes()).empty(); }, "a message box"));
    return boxes.empty() ? std::string() : boxes.front();
  }
  // The game takes input again: the 3 goes in beside the 1.
  void PlaysOn() {
    ASSERT_TRUE(Eventually([&] { return Boxes().empty(); }, "the message box to close"));
    EXPECT_TRUE(Ringed(2));
    ClickCircle(3);
    Key("3");
    EXPECT_TRUE(ShowsEventually("103000"));
    X.RequestClose(Window);
    EXPECT_EQ(X.WaitForExit(), 0);
  }
};

class ManagedBoxE2E : public TBoxOnScreen {
 protected:
  ManagedBoxE2E() : TBoxOnScreen(TXSession::TDesktop::WithWindowManager) {}
};

class BareBoxE2E : public TBoxOnScreen {};

TEST_F(ManagedBoxE2E, TheBoxAsksForNoIconifyOrMaximiseInEveryWayWindowManagersRead) {
  const std::string box = OpenRefusal();
  ASSERT_FALSE(box.empty());
  const std::vector<std::string> types = X.AtomProperty(box, "_NET_WM_WINDOW_TYPE");
  ASSERT_FALSE(types.empty());
  EXPECT_EQ(types.front(), "_NET_WM_WINDOW_TYPE_DIALOG");
  const std::vector<unsigned long> motif = X.NumberProperty(box, "_MOTIF_WM_HINTS");
  ASSERT_EQ(motif.size(), 5u);
  EXPECT_TRUE(motif[0] & MotifFunctionsSet);
  EXPECT_FALSE(motif[1] & (MotifMinimize | MotifMaximize));
  EXPECT_FALSE(motif[2] & (MotifDecorMinimize | MotifDecorMaximize));
  // Transient for the window it blocks, not for the application at large.
  EXPECT_EQ(X.NumberProperty(box, "WM_TRANSIENT_FOR"), std::vector<unsigned long>{std::stoul(Window)});
  // openbox offers no maximising; it keeps its iconify button, which it lets
  // no Motif hint take away, but iconifies the box with its window.
  const std::vector<std::string> allowed = X.AtomProperty(box, "_NET_WM_ALLOWED_ACTIONS");
  EXPECT_TRUE(Has(allowed, "_NET_WM_ACTION_CLOSE"));
  EXPECT_FALSE(Has(allowed, "_NET_WM_ACTION_MAXIMIZE_HORZ"));
  EXPECT_FALSE(Has(allowed, "_NET_WM_ACTION_MAXIMIZE_VERT"));
  CloseTheBox();
  PlaysOn();
}

// Iconified through the window manager, the box goes with its window, or it
// comes back at a click on the window: either way it is not lost.
TEST_F(ManagedBoxE2E, AnIconifiedBoxIsNotLost) {
  const std::string box = OpenRefusal();
  ASSERT_FALSE(box.empty());
  X.Xdotool({"windowminimize", box});
  ASSERT_TRUE(Eventually([&] { return !X.OnScreen(box); }, "the box iconified"));
  if (X.OnScreen(Window))
    ClickCircle(5);
  else
    X.Xdotool({"windowactivate", Window});  // as a task bar gives it back
  EXPECT_TRUE(Eventually([&] { return X.OnScreen(box) && X.OnScreen(Window); }, "the box and its window back"));
  CloseTheBox();
  PlaysOn();
}

// A window manager that iconifies the box alone, as some may.
TEST_F(BareBoxE2E, ABoxIconifiedAloneComesBackAtAClickOnTheWindow) {
  const std::string box = OpenRefusal();
  ASSERT_FALSE(box.empty());
  X.Iconify(box);
  ASSERT_TRUE(X.Ping(Window));
  ASSERT_FALSE(X.OnScreen(box));
  ClickCircle(5);
  EXPECT_TRUE(Eventually([&] { return X.OnScreen(box); }, "the box back on screen"));
  EXPECT_FALSE(Ringed(5));  // the click did nothing else
  CloseTheBox();
  PlaysOn();
}

TEST_F(BareBoxE2E, ABoxDestroyedByAnotherClientCountsAsClosed) {
  const std::string box = OpenRefusal();
  ASSERT_FALSE(box.empty());
  X.DestroyWindow(box);
  PlaysOn();
}

TEST_F(BareBoxE2E, TheWindowDestroyedByAnotherClientEndsTheGameWithStatusZero) {
  Start();
  ASSERT_TRUE(ShowsEventually("000000"));
  X.DestroyWindow(Window);
  EXPECT_EQ(X.WaitForExit(), 0);
}

TEST_F(BareBoxE2E, TheWindowDestroyedWhileABoxIsOpenEndsTheGameWithStatusZero) {
  ASSERT_FALSE(OpenRefusal().empty());
  X.DestroyWindow(Window);
  EXPECT_EQ(X.WaitForExit(), 0);
}
}  // namespace
