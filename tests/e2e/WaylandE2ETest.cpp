// SPDX-License-Identifier: MIT
// WaylandE2ETest.cpp: the game as a Wayland client of weston and of mutter,
// GNOME's compositor, each running nested as a window on the test's own X
// server and taking real X input from xdotool. Both draw the pointer into
// their picture. The compositor places the game's window, so the board is
// found on screen and every control is found from it.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <vector>
#include <utility>

#include "GameOnScreen.h"

namespace {
const char* const Socket = "wayland-hexlace";

// Where the controls stand, from the board's top left corner.
const QPoint SolutionLine(480, 346);  // then 15 pixels a line
const QPoint ResetButton(37, 428);
const QPoint CreditLine(368, 498);
// The close button of the title bar that Qt draws, on weston and mutter alike.
const QPoint CloseButton(746, -71);

// The game on a compositor whose output has Scale device pixels to a pixel.
class TWaylandGame : public testing::Test {
 protected:
  TWaylandGame(std::string compositor, int scale, std::vector<std::string> settings = {})
      : Compositor(std::move(compositor)),
        Scale(scale),
        Settings(std::move(settings)),
        X(TXSession::TDesktop::Bare, {.Size = QSize(1280, 1024) * scale}) {}

  void SetUp() override {
    // Outside the compositor's window: it follows the pointer only once the
    // pointer has entered its window after it was made.
    MoveTo(QPoint(1270, 1010) * Scale);
    ASSERT_NO_FATAL_FAILURE(StartCompositor());
    ASSERT_TRUE(TXSession::WaitUntil([&] { return std::filesystem::exists(X.Folder() / "runtime" / Socket); },
                                     "the compositor's socket",
                                     [&] { return ReadFile(X.Folder() / "background.log"); }));
    X.StartGameOnWayland(Socket, Settings);
    std::optional<QPoint> found;
    ASSERT_TRUE(TXSession::WaitUntil([&] { return (found = FindBoard()).has_value(); }, "the board on screen",
                                     [&] { return "no board; the game's errors: " + X.GameErrors(); }));
    BoardPos = *found;
  }

  // Each draws a 1200 x 900 pixel output into its window at the screen's corner.
  void StartCompositor() {
    if (Compositor == "weston") {
      // No on-screen keyboard: it would pop up over the game when a memo
      // has the focus.
      const auto config = X.Folder() / "weston.ini";
      std::ofstream(config) << "[input-method]\npath=\n";
      X.StartHelper({"weston", "--backend=x11-backend.so", "--use-pixman", "--socket=" + std::string(Socket),
                     "--width=1200", "--height=900", "--idle-time=0", "--config=" + config.string()});
    } else {
      const std::string size = std::to_string(1200 * Scale) + "x" + std::to_string(900 * Scale);
      // A session bus of mutter's own, which it needs; the game stays off it.
      const auto bus = X.Folder() / "mutter-bus";
      X.StartHelper({"dbus-daemon", "--session", "--nofork", "--address=unix:path=" + bus.string()});
      ASSERT_TRUE(TXSession::WaitUntil([&] { return std::filesystem::exists(bus); }, "mutter's session bus"));
      X.StartHelper({"env", "DBUS_SESSION_BUS_ADDRESS=unix:path=" + bus.string(), "MUTTER_DEBUG_DUMMY_MODE_SPECS=" + size,
                     "MUTTER_DEBUG_DUMMY_MONITOR_SCALES=" + std::to_string(Scale), "mutter", "--nested", "--wayland",
                     "--no-x11", "--wayland-display=" + std::string(Socket)});
    }
  }

  // The board's frame: a black square outline 401 pixels wide, white inside.
  std::optional<QPoint> FindBoard() {
    const QImage screen = X.Screenshot();
    const int side = 400 * Scale;
    auto dark = [&](int x, int y) { return IsDark(screen.pixel(x, y)); };
    for (int y = 0; y + side < screen.height(); ++y)
      for (int x = 1; x + side + Scale < screen.width(); ++x) {
        if (!dark(x, y) || !dark(x + side, y) || !dark(x, y + side) || !dark(x + side, y + side)) continue;
        if (!IsWhite(screen.pixel(x + Scale, y + Scale)) || dark(x - 1, y + side / 2) || dark(x + side + Scale, y + side / 2))
          continue;
        bool frame = true;
        for (int k = 0; k <= side && frame; k += 8) frame = dark(x + k, y) && dark(x, y + k) && dark(x + side, y + k);
        if (frame) return QPoint(x, y);
      }
    return std::nullopt;
  }

  // A point of the board, on screen.
  QPoint OnBoard(QPoint at) const { return BoardPos + at * Scale; }
  QPoint CircleCentre(int circle) const { return OnBoard(QPoint(TableCenters[circle].x, TableCenters[circle].y)); }
  // The board's device pixels, marked as a bitmap of that scale.
  QImage Board() {
    QImage board = X.Screenshot(QRect(BoardPos, QSize(401, 401) * Scale));
    board.setDevicePixelRatio(Scale);
    return board;
  }
  std::string Seen() { return "the board showed " + Shown(); }
  // At scale 1 the digits are read exactly; at any scale, whether a circle
  // holds one: dark pixels around its centre, within the ring's reach.
  std::string Shown() { return Reader.Shown(Board(), [](int circle) { return TableCenters[circle]; }); }
  bool HoldsADigit(int circle) {
    const QImage around = X.Screenshot(QRect(CircleCentre(circle) - QPoint(14, 14) * Scale, QSize(28, 28) * Scale));
    for (int y = 0; y < around.height(); ++y)
      for (int x = 0; x < around.width(); ++x)
        if (IsDark(around.pixel(x, y))) return true;
    return false;
  }
  bool Ringed(int circle) { return Reader.HasRing(Board(), TableCenters[circle]); }
  testing::AssertionResult ShowsEventually(const std::string& digits) {
    return TXSession::WaitUntil([&] { return Shown() == digits; }, "the board to show " + digits, [&] { return Seen(); });
  }
  testing::AssertionResult RingedEventually(int circle) {
    return TXSession::WaitUntil([&] { return Ringed(circle); }, "the ring on circle " + std::to_string(circle),
                                [&] { return Seen(); });
  }
  void MoveTo(QPoint at) { X.Xdotool({"mousemove", std::to_string(at.x()), std::to_string(at.y())}); }
  // Clicks once the compositor draws the pointer at the spot, so that the
  // click goes to the surface under it; then takes the pointer away.
  void ClickAt(QPoint at) {
    const QRect sprite(at, QSize(8, 12) * Scale);
    const QImage before = X.Screenshot(sprite);
    MoveTo(at);
    ASSERT_TRUE(TXSession::WaitUntil([&] { return X.Screenshot(sprite) != before; },
                                     "the pointer drawn at " + std::to_string(at.x()) + "," + std::to_string(at.y()),
                                     [&] { return Seen(); }));
    X.Xdotool({"click", "1"});
    PointerAway();
  }
  void ClickCircle(int circle) { ClickAt(CircleCentre(circle)); }
  // Within the compositor's window, which keeps the keyboard, and off the board.
  void PointerAway() { MoveTo(QPoint(1190, 890) * Scale); }
  void Key(const std::string& key) { X.Xdotool({"key", key}); }
  // How many pixels differ from before, leaving out what changes by itself:
  // the board, the panel's clock, the title bars that follow the focus.
  int ChangedAround(const QImage& before) {
    const QImage now = X.Screenshot();
    const QRect board(BoardPos, QSize(401, 401) * Scale);
    const int titleTop = BoardPos.y() - (56 + 40) * Scale, titleBottom = BoardPos.y() - 56 * Scale;
    int changed = 0;
    for (int y = 40 * Scale; y < now.height(); ++y)
      for (int x = 0; x < now.width(); ++x)
        if (!board.contains(x, y) && (y < titleTop || y >= titleBottom) && now.pixel(x, y) != before.pixel(x, y))
          ++changed;
    return changed;
  }
  // A box covers thousands of pixels; a blinking caret, a few.
  testing::AssertionResult BoxShows(const QImage& before) {
    return TXSession::WaitUntil([&] { return ChangedAround(before) > 2000; }, "a message box (over 2,000 pixels changed)",
                                [&] { return std::to_string(ChangedAround(before)) + " pixels changed"; });
  }
  testing::AssertionResult BoxGoes(const QImage& before) {
    return TXSession::WaitUntil([&] { return ChangedAround(before) < 200 * Scale; },
                                "the message box to go (under " + std::to_string(200 * Scale) + " pixels changed)",
                                [&] { return std::to_string(ChangedAround(before)) + " pixels changed"; });
  }

  // A 5 into circle 2, then a 4 refused next to it in circle 1: a box
  // shows and holds the keyboard, so that a digit typed then reaches no
  // circle, and Enter closes it. (A click on the window, which takes none
  // either, would give the window the keyboard on mutter, and Enter would
  // no longer reach the box.)
  void RefusesAFourNextToAFive() {
    ClickCircle(2);
    ASSERT_TRUE(RingedEventually(2));
    Key("5");
    ASSERT_TRUE(TXSession::WaitUntil([&] { return HoldsADigit(2); }, "a digit in circle 2", [&] { return Seen(); }));
    ClickCircle(1);
    ASSERT_TRUE(RingedEventually(1));
    const QImage before = X.Screenshot();
    Key("4");
    ASSERT_TRUE(BoxShows(before));
    Key("3");
    Key("Return");
    EXPECT_TRUE(BoxGoes(before));
    EXPECT_TRUE(Ringed(1));
    EXPECT_FALSE(HoldsADigit(1));
  }

  const std::string Compositor;
  const int Scale;
  const std::vector<std::string> Settings;
  TXSession X;
  TBoardReader Reader;
  QPoint BoardPos;
};

class WaylandE2E : public TWaylandGame, public testing::WithParamInterface<std::string> {
 protected:
  WaylandE2E() : TWaylandGame(GetParam(), 1) {}
};

TEST_P(WaylandE2E, StartsOnceTakesClicksAndDigitsAndShowsItsMessageBoxes) {
  ASSERT_TRUE(ShowsEventually("000000"));
  ASSERT_NO_FATAL_FAILURE(RefusesAFourNextToAFive());
  EXPECT_EQ(Shown(), "050000");
  // Weston does not hand the keyboard back to the game when the box goes;
  // a click on the still selected circle does.
  ClickCircle(1);
  Key("1");
  EXPECT_TRUE(ShowsEventually("150000"));
}

TEST_P(WaylandE2E, GivesAHintResetsOpensTheHomePageAndCongratulates) {
  ASSERT_TRUE(ShowsEventually("000000"));
  ClickCircle(2);
  Key("5");
  ASSERT_TRUE(ShowsEventually("050000"));
  ClickAt(OnBoard(SolutionLine));
  ASSERT_TRUE(TXSession::WaitUntil([&] { return Shown() != "050000"; }, "a hint over 050000", [&] { return Seen(); }));
  ASSERT_TRUE(ShowsEventually("050000"));

  ClickAt(OnBoard(CreditLine));
  const auto log = X.Folder() / "opened.txt";
  ASSERT_TRUE(TXSession::WaitUntil([&] { return std::filesystem::exists(log); }, "the log " + log.string()));
  std::ifstream in(log);
  std::string opened;
  std::getline(in, opened);
  EXPECT_EQ(opened, GamesHomePage());

  ClickAt(OnBoard(ResetButton));
  ASSERT_TRUE(ShowsEventually("000000"));
  const std::string solution = "631425";
  QImage before;
  for (int circle = 1; circle <= 6; ++circle) {
    ClickCircle(circle);
    ASSERT_TRUE(RingedEventually(circle));
    if (circle == 6) before = X.Screenshot();
    Key(std::string(1, solution[static_cast<std::size_t>(circle - 1)]));
  }
  ASSERT_TRUE(BoxShows(before));
  Key("Return");
  EXPECT_TRUE(BoxGoes(before));
  EXPECT_EQ(Shown(), solution);
}

// Neither compositor offers server-side decorations, so the title bar is
// Qt's own; its close button ends the game, as a close from the desktop.
TEST_P(WaylandE2E, TheTitleBarsCloseButtonEndsTheGame) {
  ASSERT_TRUE(ShowsEventually("000000"));
  ClickAt(OnBoard(CloseButton));
  EXPECT_EQ(X.WaitForExit(), 0);
}

// The screen-reader test's AT-SPI client, with its own game on this
// compositor and a session bus of its own.
TEST_P(WaylandE2E, AScreenReaderReadsAndPressesTheCircles) {
  const auto [status, output] =
      X.Run({"env", "QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=" + std::string(Socket), "dbus-run-session", "--",
             "/usr/bin/python3", HEXLACE_SOURCE_DIR "/tests/a11y/atspi_session.py", HEXLACE_BINARY});
  if (status == 77) GTEST_SKIP() << "no accessibility bus could be started: " << output;
  EXPECT_EQ(status, 0) << output;
  EXPECT_NE(output.find("after the press: Circle 3: empty, selected"), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(, WaylandE2E, testing::Values("weston", "mutter"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// Where Qt draws the title bars it sets up EGL, and the start-up loads that
// stack ahead; where Qt will set up none, or glvnd would hand EGL to no
// Mesa, the start-up loads none either.
struct TWithoutEgl {
  const char* Name;
  const char* Setting;
};
void PrintTo(const TWithoutEgl& c, std::ostream* out) { *out << c.Setting; }

class WestonWithoutEglE2E : public TWaylandGame, public testing::WithParamInterface<TWithoutEgl> {
 protected:
  WestonWithoutEglE2E() : TWaylandGame("weston", 1, {GetParam().Setting}) {}
};

TEST_P(WestonWithoutEglE2E, TheGameLoadsNoGlStack) {
  ASSERT_TRUE(ShowsEventually("000000"));
  EXPECT_EQ(X.GameGlStack(), std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, WestonWithoutEglE2E,
                         testing::Values(TWithoutEgl{"NoTitleBarsByThePlayersChoice", "QT_WAYLAND_DISABLE_WINDOWDECORATION=1"},
                                         TWithoutEgl{"NoBufferIntegration", "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none"},
                                         TWithoutEgl{"NoEglVendor", "__EGL_VENDOR_LIBRARY_FILENAMES=/dev/null"}),
                         [](const testing::TestParamInfo<TWithoutEgl>& info) { return info.param.Name; });
}  // namespace

// At twice the pixels, as on a high-density screen: the window comes up at
// twice its size, its board drawn in the screen's own pixels (a pixel's line
// two device pixels wide, with no blur), and it plays: a click rings a
// circle, a digit goes in, a refused one brings a box that Enter closes.
class MutterAtScaleTwoE2E : public TWaylandGame {
 protected:
  MutterAtScaleTwoE2E() : TWaylandGame("mutter", 2) {}
};

TEST_F(MutterAtScaleTwoE2E, ShowsTheWindowAtTwiceItsSizeAndPlays) {
  const QImage edge = X.Screenshot(QRect(BoardPos + QPoint(0, 400), QSize(3, 1)));
  EXPECT_TRUE(IsDark(edge.pixel(0, 0)) && IsDark(edge.pixel(1, 0)) && IsWhite(edge.pixel(2, 0)));
  EXPECT_FALSE(HoldsADigit(2));
  RefusesAFourNextToAFive();
}
