// SPDX-License-Identifier: MIT
// GameOnScreen.h: the fixture of the end-to-end tests: the game on its own X
// server, clicked and typed at, and its board read back from the screen.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BoardReader.h"
#include "HomePage.h"
#include "TableCenters.h"
#include "XSession.h"

// The page that the game's credit line opens, found from the game's binary.
inline std::string GamesHomePage() {
  return HomePageFor(WebHomePage, std::filesystem::path(HEXLACE_BINARY).parent_path().string());
}

// The game on its own X server, with helpers to play it and read it back.
class TGameOnScreen : public testing::Test {
 protected:
  explicit TGameOnScreen(TXSession::TDesktop desktop = TXSession::TDesktop::Bare) : X(desktop) {}
  void Start(const TLaunch& launch = {}) {
    Window = X.StartGame(launch);
    WindowPos = X.ClientOrigin(Window);
    BoardPos = WindowPos + QPoint(24, 56);
  }

  QImage Board() { return X.Screenshot(QRect(BoardPos, QSize(401, 401))); }
  std::string Shown() { return Reader.Shown(Board(), [](int circle) { return TableCenters[circle]; }); }
  bool Ringed(int circle) { return Reader.HasRing(Board(), TableCenters[circle]); }
  void ClickAt(QPoint screen, int button = 1) {
    X.Xdotool({"mousemove", std::to_string(screen.x()), std::to_string(screen.y()), "click", std::to_string(button)});
  }
  void ClickCircle(int circle) { ClickAt(BoardPos + QPoint(TableCenters[circle].x, TableCenters[circle].y)); }
  void Key(const std::string& key) { X.Xdotool({"key", key}); }
  testing::AssertionResult ShowsEventually(const std::string& digits) {
    return Eventually([&] { return Shown() == digits; }, "the board to show " + digits);
  }
  // Waits for done(); a timeout names what was awaited and what was on screen.
  testing::AssertionResult Eventually(const std::function<bool()>& done, const std::string& awaited) {
    return TXSession::WaitUntil(done, awaited, [this] { return Seen(); });
  }
  std::string Seen() {
    std::string ringed;
    for (int circle = 1; circle <= 6; ++circle)
      if (Ringed(circle)) ringed += " " + std::to_string(circle);
    return "the board showed " + Shown() + ", ringed:" + (ringed.empty() ? " none" : ringed) + ", message boxes open: " +
           std::to_string(Boxes().size()) + (X.GameRunning() ? ", the game running" : ", the game ended");
  }
  std::vector<std::string> Boxes() { return X.FindWindows("^" + Title + "$"); }
  // Closes the message box that the last input opens, with Enter.
  void CloseTheBox() {
    std::vector<std::string> boxes;
    ASSERT_TRUE(Eventually([&] { return !(boxes = Boxes()).empty(); }, "a message box"));
    X.Xdotool({"windowfocus", "--sync", boxes[0]});
    Key("Return");
    ASSERT_TRUE(Eventually([&] { return Boxes().empty(); }, "the message box to close"));
  }
  void ClickSolutionLine(int line) { ClickAt(WindowPos + QPoint(464 + 40, 392 + 10 + 15 * line)); }
  void ClickCreditLine() { ClickAt(WindowPos + QPoint(392, 554)); }

  // The started game plays as ever: a 2 goes into circle 3 of the empty
  // board, and a close request ends it with status 0.
  void PlaysAndCloses() {
    EXPECT_TRUE(ShowsEventually("000000"));
    ClickCircle(3);
    Key("2");
    EXPECT_TRUE(ShowsEventually("002000"));
    X.RequestClose(Window);
    EXPECT_EQ(X.WaitForExit(), 0);
  }

  // Every handler once: selection, an accepted and a refused digit, a hint,
  // Reset, the credit line, and the board solved to the congratulation.
  void PlayEverything() {
    ASSERT_TRUE(ShowsEventually("000000"));
    ClickCircle(2);
    Key("5");
    ASSERT_TRUE(ShowsEventually("050000"));
    ClickCircle(1);
    ASSERT_TRUE(Eventually([&] { return Ringed(1); }, "the ring on circle 1"));
    Key("4");
    CloseTheBox();
    ClickSolutionLine(0);
    ASSERT_TRUE(Eventually([&] { return Shown() != "050000"; }, "a hint over 050000"));
    ASSERT_TRUE(ShowsEventually("050000"));
    ClickCreditLine();
    ClickAt(WindowPos + QPoint(24 + 37, 472 + 12));  // Reset
    ASSERT_TRUE(ShowsEventually("000000"));
    const std::string solution = "631425";
    for (int circle = 1; circle <= 6; ++circle) {
      ClickCircle(circle);
      ASSERT_TRUE(Eventually([&] { return Ringed(circle); }, "the ring on circle " + std::to_string(circle)));
      Key(std::string(1, solution[static_cast<std::size_t>(circle - 1)]));
    }
    CloseTheBox();
    ASSERT_EQ(Shown(), solution);
  }

  TXSession X;
  TBoardReader Reader;
  std::string Window;
  QPoint WindowPos;
  QPoint BoardPos;
  const std::string Title = "hexlace";  // the application title: the program file's name
};

