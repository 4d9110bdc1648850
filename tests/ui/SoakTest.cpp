// SPDX-License-Identifier: MIT
// SoakTest.cpp: a million seeded random events on the real window: clicks on
// and off the board and its circle edges, every kind of character, input
// method text, keys without a character, Reset and hints, and what a real
// desktop sends besides: paste keys and middle clicks with an empty and a
// filled clipboard, drags within and across controls, double-clicks, wheel
// turns, context menus, close requests (the window is then started anew).
// Each message box and menu is closed as it opens. After every event the
// state keeps its invariants and the board's pixels show exactly that state;
// after the first tenth no descriptor is added, and neither resident memory
// nor the heap in use grows by more than a megabyte. A failing run prints its
// seed; HEXLACE_SOAK_SEED replays it, HEXLACE_SOAK_EVENTS sets the length.
#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPixmapCache>
#include <QThreadPool>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "FormHarness.h"
#include "Invariants.h"
#include "Setting.h"

namespace {
// Resident memory in bytes and open descriptors of this process. Each thread
// with an event loop has one wake-up descriptor (an eventfd); Qt's thread
// pool starts and ends such threads by itself, so those are counted apart
// and may be at most one a thread.
struct TUsage {
  long Resident;
  std::size_t InUse;  // of the heap, as malloc counts it
  long Descriptors;  // all but the wake-ups
  long WakeUps;
  long Threads;
  std::string Open;  // what the descriptors lead to
};

// Measured after emptying Qt's pixmap cache, where the style keeps a picture
// of each scroll bar and button it drew (a new one for every handle length
// that the memos' changing text brings), up to a fixed limit of its own: most
// of what the heap grew by, and no leak. What malloc then holds free goes back
// to the system, so that resident memory shows what is still in use.
TUsage Usage() {
  QPixmapCache::clear();
  malloc_trim(0);
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  TUsage usage{resident * sysconf(_SC_PAGESIZE), mallinfo2().uordblks, 0, 0, 0, ""};
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code unreadable;
    const std::string target = std::filesystem::read_symlink(fd.path(), unreadable).string();
    if (target == "anon_inode:[eventfd]") {
      ++usage.WakeUps;
    } else {
      ++usage.Descriptors;
      usage.Open += " " + target;
    }
  }
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++usage.Threads;
  return usage;
}

// How much resident memory and the heap in use may grow after the first tenth.
// Under AddressSanitizer freed memory waits in its quarantine, on a heap that
// malloc's figures do not see, so there the bound means nothing; its leak
// check at exit stands in.
constexpr long MostGrowth = 1000000;
#ifdef __SANITIZE_ADDRESS__
constexpr bool MemoryIsBounded = false;
#else
constexpr bool MemoryIsBounded = true;
#endif

class TSoak {
 public:
  explicit TSoak(std::uint64_t seed) : Random(seed) { Restart(); }

  void RandomEvent() {
    const int kind = Below(1000);
    if (kind < 280) {
      Count("board click"), ClickOnBoard();
    } else if (kind < 510) {
      Count("digit"), Character(QChar('1' + Below(6)));
    } else if (kind < 640) {
      Count("other character"),
          Character(Below(4) == 0 ? QChar(static_cast<char16_t>(256 + Below(0x3000))) : QChar(Below(256)));
    } else if (kind < 670) {
      Count("input method"), InputMethodText();
    } else if (kind < 780) {
      Count("key without character"), KeyWithoutCharacter();
    } else if (kind < 810) {
      Count("Reset"), QTest::mouseClick(H->Form().ResetBtn, Qt::LeftButton);
    } else if (kind < 860) {
      Count("solution list click"), ClickInSolutionList();
    } else if (kind < 890) {
      Count("paste key"), PasteKey();
    } else if (kind < 910) {
      Count("middle click"), MiddleClick();
    } else if (kind < 935) {
      Count("drag"), Drag();
    } else if (kind < 960) {
      Count("double-click"), DoubleClick();
    } else if (kind < 980) {
      Count("wheel"), Wheel();
    } else if (kind < 999 || Below(10) != 0) {
      Count("context menu"), ContextMenu();
    } else {
      // Rare: each window made and shown keeps about 2.5 KB that Qt frees
      // only at exit, which a million restarts would mistake for a leak.
      Count("close request"), CloseAndRestart();
    }
    // The harness's notes of boxes, menus and pauses would grow the test itself.
    BoxesSeen += H->Boxes.Seen.size();
    H->Boxes.Seen.clear();
    H->Boxes.Menus.clear();
    H->Pauses.clear();
  }

  // The state keeps its invariants and the board shows exactly the state.
  void Check(const std::string& where) {
    const TPuzzleState& state = H->Form().Puzzle->State();
    ExpectInvariants(state, where);
    for (int i = 1; i <= 6; ++i) {
      const bool selected = state.Selected == i;
      const int shown = H->Reader.Content(H->Board(), H->Center(i));
      ASSERT_EQ(shown, selected ? 0 : state.Digits[i]) << where << ": circle " << i;
      ASSERT_EQ(H->Reader.HasRing(H->Board(), H->Center(i)), selected) << where << ": ring on circle " << i;
    }
  }

  std::size_t Boxes() const { return BoxesSeen; }
  const std::map<std::string, long>& Kinds() const { return KindCounts; }

 private:
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); }
  void Count(const char* kind) { ++KindCounts[kind]; }

  void Restart() {
    H.reset();
    H = std::make_unique<TFormHarness>();
    H->PauseOverride = 0;
  }

  QWidget* Focused() { return H->Form().focusWidget() ? H->Form().focusWidget() : &H->Form(); }

  // A point inside one of the controls a player can point at.
  std::pair<QWidget*, QPoint> SomeControlPoint() {
    TForm1& f = H->Form();
    QWidget* const controls[] = {f.Image1,       f.Memo1->viewport(), f.SolutionMemo->viewport(),
                                 f.ResetBtn,     f.StaticText1,       f.Label1,
                                 f.Label2,       &f};
    QWidget* control = controls[Below(std::size(controls))];
    return {control, QPoint(Below(control->width()), Below(control->height()))};
  }

  void ClickOnBoard() {
    if (Below(2) == 0) {
      const TPoint c = H->Center(1 + Below(6));  // on and around a circle, edges included
      H->ClickBoard(QPoint(c.x - 26 + Below(53), c.y - 26 + Below(53)));
    } else {
      H->ClickBoard(QPoint(Below(401), Below(401)));
    }
  }

  void Character(QChar character) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
    QCoreApplication::sendEvent(Focused(), &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(character));
    QCoreApplication::sendEvent(Focused(), &release);
  }

  void InputMethodText() {
    QString text;
    for (int n = 1 + Below(3); n > 0; --n) text += Below(2) ? QChar('1' + Below(6)) : QChar(0xe0 + Below(20));
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(Focused(), &commit);
  }

  void KeyWithoutCharacter() {
    static const Qt::Key keys[] = {Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Left,     Qt::Key_Right,
                                   Qt::Key_Up,   Qt::Key_Down,    Qt::Key_PageUp,   Qt::Key_PageDown,
                                   Qt::Key_Home, Qt::Key_End,     Qt::Key_Delete,   Qt::Key_Shift};
    QTest::keyClick(Focused(), keys[Below(std::size(keys))]);
  }

  void ClickInSolutionList() {
    const int line = Below(4);
    if (line == 3)
      H->ClickBelowSolutionText();
    else
      H->ClickSolutionLine(line);
  }

  // The clipboard empty, as nobody owns it, or holding text.
  void FillOrEmptyClipboard() {
    if (Below(2) == 0)
      QApplication::clipboard()->clear();
    else
      QApplication::clipboard()->setText(Below(2) ? QStringLiteral("4") : QStringLiteral("pasted\ntext"));
  }

  void PasteKey() {
    FillOrEmptyClipboard();
    if (Below(2) == 0)
      QTest::keyClick(Focused(), Qt::Key_Insert, Qt::ShiftModifier);
    else
      QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
  }

  void MiddleClick() {
    FillOrEmptyClipboard();
    TMemo* memo = Below(2) ? H->Form().Memo1 : H->Form().SolutionMemo;
    QTest::mouseClick(memo->viewport(), Qt::MiddleButton, {}, QPoint(Below(memo->viewport()->width()), 5));
  }

  // Pressed in one control, moved, released in the same or another one, as
  // the window system delivers it.
  void Drag() {
    QWindow* window = H->Form().windowHandle();
    const auto [from, at] = SomeControlPoint();
    const auto [to, end] = SomeControlPoint();
    const QPoint start = from->mapTo(&H->Form(), at), finish = to->mapTo(&H->Form(), end);
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QTest::mouseMove(window, (start + finish) / 2);
    QTest::mouseMove(window, finish);
    QTest::mouseRelease(window, Qt::LeftButton, {}, finish);
  }

  void DoubleClick() {
    const auto [control, at] = SomeControlPoint();
    QTest::mouseDClick(H->Form().windowHandle(), Qt::LeftButton, {}, control->mapTo(&H->Form(), at));
  }

  void Wheel() {
    const auto [control, at] = SomeControlPoint();
    const QPoint delta(0, Below(2) ? 120 : -120);
    QWheelEvent turn(at, control->mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                     false);
    QCoreApplication::sendEvent(control, &turn);
  }

  void ContextMenu() {
    const auto [control, at] = SomeControlPoint();
    QContextMenuEvent open(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
    QCoreApplication::sendEvent(control, &open);
  }

  void CloseAndRestart() {
    H->Form().close();
    ASSERT_FALSE(H->Form().isVisible());
    Restart();
  }

  std::mt19937_64 Random;
  std::unique_ptr<TFormHarness> H;
  std::size_t BoxesSeen = 0;
  std::map<std::string, long> KindCounts;
};

TEST(Soak, AMillionRandomEventsKeepStateAndBoardInStep) {
  const std::uint64_t seed =
      Setting("HEXLACE_SOAK_SEED", static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  const std::uint64_t events = Setting("HEXLACE_SOAK_EVENTS", 1000000);
  SCOPED_TRACE("replay with HEXLACE_SOAK_SEED=" + std::to_string(seed));
  // Qt's thread pool starts threads as the load asks and ends them when idle;
  // each brings its stack and its malloc arena, a step in resident memory
  // that says nothing of the game. A small pool that keeps its threads makes
  // that step happen in the first tenth, before the first measurement.
  QThreadPool::globalInstance()->setMaxThreadCount(2);
  QThreadPool::globalInstance()->setExpiryTimeout(-1);
  TSoak soak(seed);
  soak.Check("after start-up");
  std::map<int, TUsage> usage;  // at 10, 50 and 100 per cent of the events
  std::uint64_t driven = 0;
  while (driven < events && !testing::Test::HasFatalFailure()) {
    soak.RandomEvent();
    soak.Check("event " + std::to_string(++driven));
    for (int percent : {10, 50, 100})
      if (driven == events * static_cast<std::uint64_t>(percent) / 100) usage[percent] = Usage();
  }
  std::printf("soak: %llu events driven, %zu message boxes, seed %llu\n", static_cast<unsigned long long>(driven),
              soak.Boxes(), static_cast<unsigned long long>(seed));
  for (const auto& [kind, count] : soak.Kinds()) std::printf("soak: %8ld %s\n", count, kind.c_str());
  for (const auto& [percent, at] : usage)
    std::printf("soak: at %3d %%: %.2f MB resident, %.2f MB of it in use, %ld descriptors, %ld wake-ups for %ld threads\n",
                percent, at.Resident / 1e6, at.InUse / 1e6, at.Descriptors, at.WakeUps, at.Threads);
  if (testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(usage.size(), 3u);
  for (int percent : {50, 100}) {
    if (MemoryIsBounded) {
      EXPECT_LE(usage[percent].Resident, usage[10].Resident + MostGrowth)
          << "resident memory grows, at " << percent << " %";
      EXPECT_LE(usage[percent].InUse, usage[10].InUse + MostGrowth) << "the heap grows, at " << percent << " %";
    }
    EXPECT_LE(usage[percent].Descriptors, usage[10].Descriptors)
        << "descriptors leak, at " << percent << " %:" << usage[percent].Open << "\n  against:" << usage[10].Open;
    EXPECT_LE(usage[percent].WakeUps, usage[percent].Threads) << "wake-up descriptors leak, at " << percent << " %";
  }
}
}  // namespace
