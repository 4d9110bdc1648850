// SPDX-License-Identifier: MIT
// StormE2ETest.cpp: a few thousand seeded events of real X input (XTest) on
// the real game under a window manager: clicks, digits and other keys, Tab,
// Enter and Escape, hints, paste keys and middle clicks with first an empty
// and then a served clipboard, drags, double-clicks, wheel turns, context
// menus, Reset, with every box closed by whatever key comes along. The game was
// started with standard error closed. It must answer the window manager's
// ping within a second throughout, never die, and end with status 0 when
// asked to close. HEXLACE_STORM_SEED replays a run, HEXLACE_STORM_EVENTS
// sets its length.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include "GameOnScreen.h"
#include "Setting.h"

// Last, after every Qt header: Xlib defines macros such as Status and None.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {
// Input as a keyboard and a mouse give it, through the XTest extension.
class TFakeInput {
 public:
  explicit TFakeInput(const std::string& display) : Display(XOpenDisplay(display.c_str())) {
    if (!Display) throw std::runtime_error("cannot open " + display);
  }
  ~TFakeInput() { XCloseDisplay(Display); }
  void MoveTo(QPoint at) { XTestFakeMotionEvent(Display, 0, at.x(), at.y(), 0); }
  void Button(unsigned button, bool down) { XTestFakeButtonEvent(Display, button, down, 0); }
  void Click(unsigned button) {
    Button(button, true);
    Button(button, false);
  }
  void Key(const char* keysym, bool down) {
    XTestFakeKeyEvent(Display, XKeysymToKeycode(Display, XStringToKeysym(keysym)), down, 0);
  }
  void Stroke(const char* keysym, const char* modifier = nullptr) {
    if (modifier) Key(modifier, true);
    Key(keysym, true);
    Key(keysym, false);
    if (modifier) Key(modifier, false);
  }
  void Flush() { XFlush(Display); }

 private:
  ::Display* Display;
};

class StormE2E : public TGameOnScreen {
 protected:
  StormE2E() : TGameOnScreen(TXSession::TDesktop::WithWindowManager) {}
};

TEST_F(StormE2E, ThousandsOfRealEventsNeverEndTheGame) {
  const std::uint64_t seed =
      Setting("HEXLACE_STORM_SEED", static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  const std::uint64_t events = Setting("HEXLACE_STORM_EVENTS", 3000);
  SCOPED_TRACE("replay with HEXLACE_STORM_SEED=" + std::to_string(seed));
  std::mt19937_64 random(seed);
  auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };

  Start({.ErrorStreamClosed = true});
  ASSERT_TRUE(ShowsEventually("000000"));
  TFakeInput input(X.DisplayName());
  const auto servedText = X.Folder() / "clipboard.txt";
  std::ofstream(servedText) << "12\n";
  auto somewhere = [&] { return WindowPos + QPoint(below(784), below(564)); };
  // On one of the solution list's two lines, which asks for a hint.
  auto onSolutionLine = [&] { return WindowPos + QPoint(464 + 4 + below(240), 392 + 4 + below(30)); };
  auto onBoard = [&] {
    const TPoint c = TableCenters[1 + below(6)];
    return BoardPos + QPoint(c.x - 26 + below(53), c.y - 26 + below(53));
  };
  static const char* const digits[] = {"1", "2", "3", "4", "5", "6"};
  static const char* const others[] = {"a", "Z", "0", "7", "space", "BackSpace", "Tab", "Return", "Escape",
                                       "Left", "Down", "Delete", "Home", "Page_Down", "KP_Enter", "exclam"};
  // Held down over keys that the window manager binds to none of its own
  // commands (Alt+Space opens its window menu, Alt+Tab cycles windows).
  static const char* const modifiers[] = {"Control_L", "Alt_L", "Super_L", "Shift_L"};
  static const char* const modifiedKeys[] = {"1", "2", "3", "4", "5", "6", "a", "Z", "0", "Return", "BackSpace"};
  std::map<std::string, long> kinds;
  std::chrono::milliseconds slowestPing{0};

  for (std::uint64_t event = 1; event <= events; ++event) {
    if (event == events / 2) {
      // From here on an owner serves text on both selections.
      X.StartHelper({"xclip", "-quiet", "-selection", "clipboard", servedText.string()});
      X.StartHelper({"xclip", "-quiet", "-selection", "primary", servedText.string()});
    }
    const int kind = below(1000);
    if (kind < 300) {
      ++kinds["board click"];
      input.MoveTo(onBoard());
      input.Click(1);
    } else if (kind < 500) {
      ++kinds["digit"];
      input.Stroke(digits[below(6)]);
    } else if (kind < 640) {
      ++kinds["other key"];
      input.Stroke(others[below(std::size(others))]);
    } else if (kind < 700) {
      ++kinds["modified key"];
      input.Stroke(modifiedKeys[below(std::size(modifiedKeys))], modifiers[below(4)]);
    } else if (kind < 740) {
      ++kinds["click"];
      input.MoveTo(somewhere());
      input.Click(1);
    } else if (kind < 760) {
      ++kinds["solution line click"];
      input.MoveTo(onSolutionLine());
      input.Click(1);
    } else if (kind < 790) {
      ++kinds["paste key"];
      input.Stroke("Insert", "Shift_L");
    } else if (kind < 820) {
      ++kinds["middle click"];
      input.MoveTo(somewhere());
      input.Click(2);
    } else if (kind < 860) {
      ++kinds["drag"];
      input.MoveTo(somewhere());
      input.Button(1, true);
      input.MoveTo(somewhere());
      input.MoveTo(somewhere());
      input.Button(1, false);
    } else if (kind < 900) {
      ++kinds["double-click"];
      input.MoveTo(below(2) ? onBoard() : somewhere());
      input.Click(1);
      input.Click(1);
    } else if (kind < 940) {
      ++kinds["wheel"];
      input.MoveTo(somewhere());
      input.Click(below(2) ? 4 : 5);
    } else if (kind < 970) {
      ++kinds["context menu"];
      input.MoveTo(somewhere());
      input.Click(3);
    } else {
      ++kinds["Reset"];
      input.MoveTo(WindowPos + QPoint(24 + 37, 472 + 12));
      input.Click(1);
    }
    input.Flush();
    if (event % 20 == 0 || event == events) {
      const auto answer = X.Ping(Window);
      ASSERT_TRUE(answer) << "no answer to a ping within " << TXSession::Patience.count() << " ms, at event " << event;
      slowestPing = std::max(slowestPing, *answer);
      ASSERT_TRUE(X.GameRunning()) << "the game ended at event " << event;
    }
  }
  for (const auto& [kind, count] : kinds) std::printf("storm: %6ld %s\n", count, kind.c_str());
  std::printf("storm: %llu events, slowest ping %lld ms, seed %llu\n", static_cast<unsigned long long>(events),
              static_cast<long long>(slowestPing.count()), static_cast<unsigned long long>(seed));
  // Input waits while a hint holds the board, a close request with it (Qt
  // counts it as input). A request that meets an open box is ignored, and
  // one that meets a menu closes only the menu: close those first. A click
  // on a box's iconify button iconifies the box with the window: a task bar
  // would give both back, and so does activating the window.
  const auto drainStart = std::chrono::steady_clock::now();
  while (X.GameRunning() && std::chrono::steady_clock::now() - drainStart < 2 * TXSession::Patience) {
    if (!X.OnScreen(Window)) X.Xdotool({"windowactivate", Window});
    for (const std::string& box : Boxes()) {
      X.Xdotool({"windowfocus", "--sync", box});
      input.Stroke("Escape");
    }
    input.Stroke("Escape");
    input.Flush();
    X.RequestClose(Window);
    // Each second a new try, until the game has ended.
    const auto retry = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (X.GameRunning() && std::chrono::steady_clock::now() < retry)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_FALSE(X.GameRunning()) << "still running after every way of closing it; " << Seen();
  std::printf("storm: closed %lld ms after the last event\n",
              static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::steady_clock::now() - drainStart)
                                         .count()));
  EXPECT_EQ(X.WaitForExit(), 0);
}
}  // namespace
