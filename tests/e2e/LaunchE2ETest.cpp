// SPDX-License-Identifier: MIT
// LaunchE2ETest.cpp: the game started the way launchers and unusual desktops
// start it: closed standard streams, screens it cannot serve, malformed
// scale factors. It either plays normally or ends at once with status 1 and
// a message; it never crashes or hangs.
#include <gtest/gtest.h>

#include "GameOnScreen.h"

namespace {
class LaunchE2E : public TGameOnScreen {
 protected:
  LaunchE2E() : TGameOnScreen(TXSession::TDesktop::WithWindowManager) {}
};

// With standard error closed, Qt's first warning (here: no runtime folder)
// must not land in the X connection.
TEST_F(LaunchE2E, ClosedStandardErrorLeavesTheGamePlayable) {
  Start({.Unset = {"XDG_RUNTIME_DIR"}, .ErrorStreamClosed = true});
  PlayEverything();
  X.RequestClose(Window);
  EXPECT_EQ(X.WaitForExit(), 0);
}

struct TMalformedScale {
  const char* Setting;
  const char* Warning;
};

TEST_F(LaunchE2E, MalformedScaleFactorsAreIgnoredWithAWarning) {
  const TMalformedScale cases[] = {
      {"QT_SCALE_FACTOR=0", "Ignoring QT_SCALE_FACTOR=\"0\""},
      {"QT_SCALE_FACTOR=-2", "Ignoring QT_SCALE_FACTOR=\"-2\""},
      {"QT_SCALE_FACTOR=big", "Ignoring QT_SCALE_FACTOR=\"big\""},
      {"QT_SCREEN_SCALE_FACTORS=screen=0", "Ignoring QT_SCREEN_SCALE_FACTORS=\"screen=0\""},
      {"QT_SCREEN_SCALE_FACTORS=1;-1", "Ignoring QT_SCREEN_SCALE_FACTORS=\"1;-1\""},
  };
  for (const TMalformedScale& c : cases) {
    SCOPED_TRACE(c.Setting);
    Start({.Environment = {c.Setting}});
    const std::string geometry = X.Xdotool({"getwindowgeometry", Window});
    EXPECT_NE(geometry.find("Geometry: 784x564"), std::string::npos) << geometry;
    EXPECT_TRUE(ShowsEventually("000000"));
    ClickCircle(3);
    Key("2");
    EXPECT_TRUE(ShowsEventually("002000"));
    X.RequestClose(Window);
    EXPECT_EQ(X.WaitForExit(), 0);
    EXPECT_NE(X.GameErrors().find(c.Warning), std::string::npos) << X.GameErrors();
  }
}

TEST(LaunchOnAnEightBitScreen, EndsAtOnceWithStatusOneAndSaysWhy) {
  TXSession x(TXSession::TDesktop::Bare, 8);
  x.SpawnGame({});
  EXPECT_EQ(x.WaitForExit(), 1);
  EXPECT_NE(x.GameErrors().find("hexlace: the screen has 8 bits per pixel; the game needs at least 16"),
            std::string::npos)
      << x.GameErrors();
}
}  // namespace
