// SPDX-License-Identifier: MIT
// WaylandE2ETest.cpp: the game as a Wayland client of weston, which runs as
// a window on the test's own X server and takes real X input from xdotool.
// The compositor places the game's window, so the board is found on screen.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "BoardReader.h"
#include "TableCenters.h"
#include "XSession.h"

namespace {
const char* const Socket = "wayland-hexlace";

class WaylandE2E : public testing::Test {
 protected:
  void SetUp() override {
    // Outside the compositor's window: it follows the pointer only once the
    // pointer has entered its window after it was made.
    X.Xdotool({"mousemove", "1270", "1010"});
    // No on-screen keyboard: it would pop up over the game when a memo has
    // the focus.
    const auto config = X.Folder() / "weston.ini";
    std::ofstream(config) << "[input-method]\npath=\n";
    X.StartHelper({"weston", "--backend=x11-backend.so", "--use-pixman", "--socket=" + std::string(Socket),
                   "--width=1200", "--height=900", "--idle-time=0", "--config=" + config.string()});
    ASSERT_TRUE(TXSession::WaitUntil([&] { return std::filesystem::exists(X.Folder() / "runtime" / Socket); }, "weston's socket", [&] { return ReadFile(X.Folder() / "background.log"); }));
    X.StartGameOnWayland(Socket);
    std::optional<QPoint> found;
    ASSERT_TRUE(TXSession::WaitUntil([&] { return (found = FindBoard()).has_value(); }, "the board on screen", [&] { return "no board; the game's errors: " + X.GameErrors(); }));
    BoardPos = *found;
  }

  // The board's frame: a black square outline 401 pixels wide, white inside.
  std::optional<QPoint> FindBoard() {
    const QImage screen = X.Screenshot();
    auto dark = [&](int x, int y) { return IsDark(screen.pixel(x, y)); };
    for (int y = 0; y + 400 < screen.height(); ++y)
      for (int x = 0; x + 400 < screen.width(); ++x) {
        if (!dark(x, y) || !dark(x + 400, y) || !dark(x, y + 400) || !dark(x + 400, y + 400)) continue;
        if (!IsWhite(screen.pixel(x + 1, y + 1)) || dark(x - 1, y + 200) || dark(x + 401, y + 200)) continue;
        bool frame = true;
        for (int k = 0; k <= 400 && frame; k += 8) frame = dark(x + k, y) && dark(x, y + k) && dark(x + 400, y + k);
        if (frame) return QPoint(x, y);
      }
    return std::nullopt;
  }

  QImage Board() { return X.Screenshot(QRect(BoardPos, QSize(401, 401))); }
  std::string Seen() { return "the board showed " + Shown(); }
  std::string Shown() { return Reader.Shown(Board(), [](int circle) { return TableCenters[circle]; }); }
  // Clicks once the compositor shows the pointer over the circle, so that
  // the click goes to the surface under it.
  void ClickCircle(int circle) {
    const QPoint at = BoardPos + QPoint(TableCenters[circle].x, TableCenters[circle].y);
    X.Xdotool({"mousemove", std::to_string(at.x()), std::to_string(at.y())});
    ASSERT_TRUE(TXSession::WaitUntil([&] { return Reader.Content(Board(), TableCenters[circle]) == TBoardReader::Unreadable; }, "the pointer drawn over circle " + std::to_string(circle), [&] { return Seen(); }));
    X.Xdotool({"click", "1"});
    PointerAway();
  }
  // The compositor draws the pointer into the picture: keep it off the board,
  // within its own window, which keeps the keyboard.
  void PointerAway() { X.Xdotool({"mousemove", "1190", "890"}); }
  // How many pixels differ from before, leaving out what changes by itself:
  // the board, the panel's clock, the title bars that follow the focus.
  int ChangedAround(const QImage& before) {
    const QImage now = X.Screenshot();
    const QRect board(BoardPos, QSize(401, 401));
    const int titleTop = BoardPos.y() - 56 - 40, titleBottom = BoardPos.y() - 56;
    int changed = 0;
    for (int y = 40; y < now.height(); ++y)
      for (int x = 0; x < now.width(); ++x)
        if (!board.contains(x, y) && (y < titleTop || y >= titleBottom) && now.pixel(x, y) != before.pixel(x, y))
          ++changed;
    return changed;
  }

  TXSession X;
  TBoardReader Reader;
  QPoint BoardPos;
};

TEST_F(WaylandE2E, StartsOnceTakesClicksAndDigitsAndShowsItsMessageBoxes) {
  ASSERT_TRUE(TXSession::WaitUntil([&] { return Shown() == "000000"; }, "the empty board", [&] { return Seen(); }));
  ClickCircle(2);
  ASSERT_TRUE(TXSession::WaitUntil([&] { return Reader.HasRing(Board(), TableCenters[2]); }, "the ring on circle 2", [&] { return Seen(); }));
  X.Xdotool({"key", "5"});
  ASSERT_TRUE(TXSession::WaitUntil([&] { return Shown() == "050000"; }, "a 5 in circle 2", [&] { return Seen(); }));

  ClickCircle(1);
  ASSERT_TRUE(TXSession::WaitUntil([&] { return Reader.HasRing(Board(), TableCenters[1]); }, "the ring on circle 1", [&] { return Seen(); }));
  // A box covers thousands of pixels; a blinking caret, a few.
  const QImage before = X.Screenshot();
  X.Xdotool({"key", "4"});  // refused: 4 next to the 5
  EXPECT_TRUE(TXSession::WaitUntil([&] { return ChangedAround(before) > 2000; }, "a message box (over 2,000 pixels changed)", [&] { return std::to_string(ChangedAround(before)) + " pixels changed"; }));
  X.Xdotool({"key", "Return"});
  EXPECT_TRUE(TXSession::WaitUntil([&] { return ChangedAround(before) < 200; }, "the message box to go (under 200 pixels changed)", [&] { return std::to_string(ChangedAround(before)) + " pixels changed"; }));
  EXPECT_TRUE(Reader.HasRing(Board(), TableCenters[1]));
  // Weston does not hand the keyboard back to the game when the box goes;
  // a click on the still selected circle does.
  ClickCircle(1);
  X.Xdotool({"key", "1"});
  EXPECT_TRUE(TXSession::WaitUntil([&] { return Shown() == "150000"; }, "1 and 5 in circles 1 and 2", [&] { return Seen(); }));
}
}  // namespace
