// SPDX-License-Identifier: MIT
// GameE2ETest.cpp: the real binary on a real X server, played with real
// mouse and keyboard input and read back from the screen.
#include <gtest/gtest.h>

#include <QUrl>
#include <fstream>

#include "GameOnScreen.h"
#include "HomePage.h"

namespace {
// The game on a bare X server: no window manager, so the window stands
// exactly where it asks to and keys go to the window under the pointer.
class GameE2E : public TGameOnScreen {
 protected:
  void SetUp() override { Start(); }
};

TEST_F(GameE2E, WindowAppearsWithItsTitleSizeAndDrawnBoard) {
  EXPECT_EQ(X.Xdotool({"getwindowname", Window}), "Hexlace Puzzle\n");
  EXPECT_EQ(WindowPos, QPoint(192, 107));
  const std::string geometry = X.Xdotool({"getwindowgeometry", Window});
  EXPECT_NE(geometry.find("Position: 192,107"), std::string::npos) << geometry;
  EXPECT_NE(geometry.find("Geometry: 784x564"), std::string::npos) << geometry;
  ASSERT_TRUE(ShowsEventually("000000"));
  const QImage board = Board();
  for (int k = 0; k <= 400; k += 20) EXPECT_TRUE(IsDark(board.pixel(k, 0)) && IsDark(board.pixel(0, k)));
  for (int i = 1; i <= 6; ++i) {
    EXPECT_TRUE(IsWhite(board.pixel(TableCenters[i].x, TableCenters[i].y))) << i;
    EXPECT_TRUE(IsDark(board.pixel(TableCenters[i].x - 25, TableCenters[i].y))) << i;
  }
  EXPECT_TRUE(IsDark(board.pixel(200, 200)));  // lines 1-4 and 3-6 cross at the centre
  EXPECT_EQ(X.IconSizes(Window), std::vector<QSize>{QSize(32, 32)});
}

TEST_F(GameE2E, ClickAndDigitChangeTheBoardAndForbiddenDigitsOpenABox) {
  ASSERT_TRUE(ShowsEventually("000000"));
  ClickCircle(2);
  ASSERT_TRUE(Eventually([&] { return Ringed(2); }, "the ring on circle 2"));
  Key("5");
  ASSERT_TRUE(ShowsEventually("050000"));
  ClickCircle(1);
  ASSERT_TRUE(Eventually([&] { return Ringed(1); }, "the ring on circle 1"));
  Key("4");
  std::vector<std::string> boxes;
  ASSERT_TRUE(Eventually([&] { return !(boxes = Boxes()).empty(); }, "a message box"));
  EXPECT_EQ(X.Xdotool({"getwindowname", boxes[0]}), Title + "\n");
  X.Xdotool({"windowfocus", "--sync", boxes[0]});
  Key("Return");
  ASSERT_TRUE(Eventually([&] { return Boxes().empty(); }, "the message box to close"));
  EXPECT_TRUE(Ringed(1));  // still selected
  Key("1");
  EXPECT_TRUE(ShowsEventually("150000"));
}

TEST_F(GameE2E, SolvingTheBoardBringsTheCongratulation) {
  ASSERT_TRUE(ShowsEventually("000000"));
  const std::string solution = "146352";
  for (int circle = 1; circle <= 6; ++circle) {
    ClickCircle(circle);
    ASSERT_TRUE(Eventually([&] { return Ringed(circle); }, "the ring on circle " + std::to_string(circle)));
    EXPECT_TRUE(Boxes().empty());
    Key(std::string(1, solution[circle - 1]));
  }
  std::vector<std::string> boxes;
  ASSERT_TRUE(Eventually([&] { return !(boxes = Boxes()).empty(); }, "a message box"));
  EXPECT_EQ(Shown(), solution);
}

TEST_F(GameE2E, HintShowsOnScreenDuringThePauseWhileInputWaits) {
  ASSERT_TRUE(ShowsEventually("000000"));
  // A digit unlike solution 1's 3 there, so any pick shows a change.
  ClickCircle(4);
  Key("5");
  ASSERT_TRUE(ShowsEventually("000500"));
  // Line 1 of the solution list, "Solution 1".
  ClickAt(WindowPos + QPoint(464 + 40, 392 + 10));
  std::string during;
  ASSERT_TRUE(Eventually([&] { return (during = Shown()) != "000500"; }, "a hint over 000500"));
  int shownDigits = 0;
  for (int i = 0; i < 6; ++i) {
    if (during[i] == '0') continue;
    ++shownDigits;
    EXPECT_EQ(during[i], std::string("146352")[i]) << "circle " << i + 1 << " of " << during;
  }
  EXPECT_EQ(shownDigits, 1) << during;  // the first click makes one pick
  // Made during the pause, this click and key wait for its end.
  ClickCircle(6);
  Key("1");
  EXPECT_EQ(Shown(), during);
  EXPECT_TRUE(ShowsEventually("000501"));
}

TEST_F(GameE2E, CreditLineHandsTheHomePageToTheOpenerOnce) {
  ASSERT_TRUE(ShowsEventually("000000"));
  ClickAt(WindowPos + QPoint(392, 554));
  const auto log = X.Folder() / "opened.txt";
  ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(log); }, "the log " + log.string()));
  // A board click after it shows the game went on, unchanged.
  ClickCircle(3);
  ASSERT_TRUE(Eventually([&] { return Ringed(3); }, "the ring on circle 3"));
  std::ifstream in(log);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_EQ(lines, std::vector<std::string>{GamesHomePage()});
  // The game's own page, when no web address was set: a file that exists.
  if (std::string(WebHomePage).empty()) {
    ASSERT_TRUE(lines.front().starts_with("file:///"));
    EXPECT_TRUE(std::filesystem::exists(QUrl(QString::fromStdString(lines.front())).toLocalFile().toStdString()));
  }
}

// No opener on the path, or one that fails as xdg-open does with no browser
// to call: a box says so, and the game plays on once it is closed.
class CreditLineE2E : public TGameOnScreen {};

TEST_F(CreditLineE2E, ABoxSaysWhenNoProgramCouldOpenTheHomePage) {
  const auto failing = X.Folder() / "failing";
  std::filesystem::create_directories(failing);
  std::ofstream(failing / "xdg-open") << "#!/bin/sh\nexit 3\n";
  std::filesystem::permissions(failing / "xdg-open", std::filesystem::perms::owner_all);
  const auto empty = X.Folder() / "empty";
  std::filesystem::create_directories(empty);
  for (const auto& folder : {empty, failing}) {
    SCOPED_TRACE(folder.string());
    Start({.Environment = {"PATH=" + folder.string()}});
    ASSERT_TRUE(ShowsEventually("000000"));
    ClickCreditLine();
    CloseTheBox();
    PlaysAndCloses();
  }
}

TEST_F(GameE2E, ResizingKeepsTheCreditLineOnTheBottomEdge) {
  ASSERT_TRUE(ShowsEventually("000000"));
  X.Xdotool({"windowsize", "--sync", Window, "900", "700"});
  auto blueInRow = [&](int y) {
    const QImage row = X.Screenshot(QRect(WindowPos.x(), WindowPos.y() + y, 900, 1));
    for (int x = 0; x < row.width(); ++x)
      if (row.pixel(x, 0) == qRgb(0, 0, 255)) return true;
    return false;
  };
  bool atBottom = false;
  EXPECT_TRUE(Eventually(
      [&] {
        for (int y = 682; y < 700 && !atBottom; ++y) atBottom = blueInRow(y);
        return atBottom;
      },
      "the credit line at the foot of the larger window"));
  for (int y = 544; y < 564; ++y) EXPECT_FALSE(blueInRow(y)) << y;
  EXPECT_EQ(Shown(), "000000");
}

TEST_F(GameE2E, ClosingTheWindowEndsTheGameWithStatusZero) {
  ASSERT_TRUE(ShowsEventually("000000"));
  X.RequestClose(Window);
  EXPECT_EQ(X.WaitForExit(), 0);
}
// The game on a desktop with a window manager, which activates windows and
// gives them the keyboard focus.
class DesktopE2E : public TGameOnScreen {
 protected:
  DesktopE2E() : TGameOnScreen(TXSession::TDesktop::WithWindowManager) {}
  void SetUp() override { Start(); }
  // No dark pixel in the solution list below its two lines.
  bool SolutionListHasTwoLines() {
    const QImage list = X.Screenshot(QRect(WindowPos + QPoint(464 + 4, 392 + 36), QSize(250, 18)));
    for (int y = 0; y < list.height(); ++y)
      for (int x = 0; x < list.width(); ++x)
        if (IsDark(list.pixel(x, y))) return false;
    return true;
  }
};

TEST_F(DesktopE2E, StartupRunsOnceAcrossMessageBoxesAndMinimising) {
  ASSERT_TRUE(ShowsEventually("000000"));
  EXPECT_EQ(X.Xdotool({"getactivewindow"}), Window + "\n");
  ClickCircle(1);
  Key("2");
  ClickCircle(2);
  ASSERT_TRUE(Eventually([&] { return Ringed(2); }, "the ring on circle 2"));
  X.Xdotool({"mousemove", "5", "1000"});  // keys follow the focus here, not the pointer
  Key("3");
  ASSERT_TRUE(Eventually([&] { return !Boxes().empty(); }, "a message box"));
  Key("Return");
  ASSERT_TRUE(Eventually([&] { return Boxes().empty(); }, "the message box to close"));
  ASSERT_TRUE(Eventually([&] { return X.Xdotool({"getactivewindow"}) == Window + "\n"; }, "the game's window to be active"));
  X.Xdotool({"windowminimize", "--sync", Window});
  X.Xdotool({"windowactivate", "--sync", Window});
  ASSERT_TRUE(Eventually([&] { return Shown() == "200000"; }, "the board to show 200000"));
  EXPECT_TRUE(Ringed(2));
  EXPECT_TRUE(SolutionListHasTwoLines());
  Key("5");
  EXPECT_TRUE(ShowsEventually("250000"));
}
}  // namespace
