// SoakTest.cpp: a million seeded random events on the real window: clicks on
// and off the board and its circle edges, every kind of character, input
// method text, keys without a character, Reset and hints, with each message
// box closed as it opens. After every event the state keeps its invariants
// and the board's pixels show exactly that state. A failing run prints its
// seed; HEXLACE_SOAK_SEED replays it, HEXLACE_SOAK_EVENTS sets the length.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <chrono>
#include <cstdlib>
#include <random>

#include "FormHarness.h"
#include "Invariants.h"

namespace {
std::uint64_t Setting(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  return text ? std::strtoull(text, nullptr, 10) : fallback;
}

class TSoak {
 public:
  explicit TSoak(std::uint64_t seed) : Random(seed) { H.Form().PauseOverride = 0; }

  void RandomEvent() {
    const int kind = Below(100);
    if (kind < 30) {
      ClickOnBoard();
    } else if (kind < 55) {
      Character(QChar('1' + Below(6)));
    } else if (kind < 70) {
      Character(Below(4) == 0 ? QChar(static_cast<char16_t>(256 + Below(0x3000))) : QChar(Below(256)));
    } else if (kind < 73) {
      InputMethodText();
    } else if (kind < 85) {
      KeyWithoutCharacter();
    } else if (kind < 88) {
      QTest::mouseClick(H.Form().ResetBtn, Qt::LeftButton);
    } else {
      ClickInSolutionList();
    }
  }

  // The state keeps its invariants and the board shows exactly the state.
  void Check(const std::string& where) {
    const TPuzzleState& state = H.Form().Puzzle.State;
    ExpectInvariants(state, where);
    for (int i = 1; i <= 6; ++i) {
      const bool selected = state.Selected == i;
      const int shown = H.Reader.Content(H.Board(), state.Centers[i]);
      ASSERT_EQ(shown, selected ? 0 : state.Digits[i]) << where << ": circle " << i;
      ASSERT_EQ(H.Reader.HasRing(H.Board(), state.Centers[i]), selected) << where << ": ring on circle " << i;
    }
  }

  std::size_t Boxes() const { return H.Boxes.Seen.size(); }

 private:
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); }

  QWidget* Focused() { return H.Form().focusWidget() ? H.Form().focusWidget() : &H.Form(); }

  void ClickOnBoard() {
    if (Below(2) == 0) {
      const TPoint c = H.Center(1 + Below(6));  // on and around a circle, edges included
      H.ClickBoard(QPoint(c.x - 26 + Below(53), c.y - 26 + Below(53)));
    } else {
      H.ClickBoard(QPoint(Below(401), Below(401)));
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
      H.ClickBelowSolutionText();
    else
      H.ClickSolutionLine(line);
  }

  std::mt19937_64 Random;
  TFormHarness H;
};

TEST(Soak, AMillionRandomEventsKeepStateAndBoardInStep) {
  const std::uint64_t seed =
      Setting("HEXLACE_SOAK_SEED", static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  const std::uint64_t events = Setting("HEXLACE_SOAK_EVENTS", 1000000);
  SCOPED_TRACE("replay with HEXLACE_SOAK_SEED=" + std::to_string(seed));
  TSoak soak(seed);
  soak.Check("after start-up");
  std::uint64_t driven = 0;
  while (driven < events && !testing::Test::HasFatalFailure()) {
    soak.RandomEvent();
    soak.Check("event " + std::to_string(++driven));
  }
  std::printf("soak: %llu events driven, %zu message boxes, seed %llu\n", static_cast<unsigned long long>(driven),
              soak.Boxes(), static_cast<unsigned long long>(seed));
}
}  // namespace
