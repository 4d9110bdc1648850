// SPDX-License-Identifier: MIT
// AccessibilityTest.cpp: what a screen reader gets through Qt's accessibility
// interfaces: a name for every control, and the board's six circles with
// their digits and selection, kept up to date, each pressable.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTimer>

#include "FormHarness.h"

namespace {
QString Name(QAccessibleInterface* item) { return item->text(QAccessible::Name); }

void Press(QAccessibleInterface* board, int circle) {
  board->child(circle - 1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

std::vector<QString> CircleNames(QAccessibleInterface* board) {
  std::vector<QString> names;
  for (int i = 0; i < board->childCount(); ++i) names.push_back(Name(board->child(i)));
  return names;
}

TEST(Accessibility, EveryControlHasAName) {
  TFormHarness h;
  TForm1& f = h.Form();
  for (QWidget* control : std::initializer_list<QWidget*>{f.Image1, f.Label1, f.Label2, f.Label3, f.Memo1,
                                                          f.SolutionMemo, f.ResetBtn, f.StaticText1})
    EXPECT_FALSE(Name(QAccessible::queryAccessibleInterface(control)).isEmpty()) << control->metaObject()->className();
  EXPECT_EQ(Name(QAccessible::queryAccessibleInterface(f.Image1)), "Board");
}

TEST(Accessibility, CirclesTellTheirDigitAndSelectionOnEveryChange) {
  TFormHarness h;
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(h.Form().Image1);
  ASSERT_EQ(board->childCount(), 6);
  EXPECT_EQ(CircleNames(board), (std::vector<QString>{"Circle 1: empty", "Circle 2: empty", "Circle 3: empty",
                                                      "Circle 4: empty", "Circle 5: empty", "Circle 6: empty"}));
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(board->indexOfChild(board->child(i)), i);
    EXPECT_EQ(board->child(i)->parent(), board);
    const QRect around = board->child(i)->rect();
    EXPECT_EQ(around.size(), QSize(50, 50));
    EXPECT_TRUE(around.contains(h.Form().Image1->mapToGlobal(QPoint(h.Center(i + 1).x, h.Center(i + 1).y))));
  }

  // The change events reach a screen reader only on a real desktop: the
  // end-to-end test with an AT-SPI client listens for them.
  h.ClickCircle(2);
  EXPECT_EQ(Name(board->child(1)), "Circle 2: empty, selected");
  EXPECT_TRUE(board->child(1)->state().selected);
  h.Type("5");
  EXPECT_EQ(Name(board->child(1)), "Circle 2: 5");
  EXPECT_FALSE(board->child(1)->state().selected);
}

TEST(Accessibility, PressingACircleSelectsItAsAClickWould) {
  TFormHarness h;
  h.ClickCircle(3);
  h.Type("2");
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(h.Form().Image1);
  QAccessibleActionInterface* press = board->child(2)->actionInterface();
  ASSERT_NE(press, nullptr);
  ASSERT_EQ(press->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  press->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(h.Form().Puzzle->State().Selected, 3);
  EXPECT_EQ(h.Form().Puzzle->State().Digits[3], 0);  // emptied, as a click empties it
  EXPECT_TRUE(h.Reader.HasRing(h.Board(), h.Center(3)));
  EXPECT_EQ(Name(board->child(2)), "Circle 3: empty, selected");
}

// A press that comes from the pause's own event loop, as a screen reader's
// request or a timer does, enters the rules only once the hint is over, and
// two keep their order.
TEST(Accessibility, PressesDuringAHintWaitForItsEndInOrder) {
  TFormHarness h;
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(h.Form().Image1);
  bool pressedWhilePaused = false;
  int selectedThen = -1;
  h.WhilePaused = [&] {
    QTimer::singleShot(0, [&] {
      pressedWhilePaused = h.Paused;
      Press(board, 3);
      Press(board, 5);
      selectedThen = h.Form().Puzzle->State().Selected;
    });
  };
  h.ClickSolutionLine(0);
  ASSERT_TRUE(pressedWhilePaused);
  EXPECT_EQ(selectedThen, 0);
  EXPECT_EQ(h.Form().Puzzle->State().Selected, 5);
  EXPECT_EQ(Name(board->child(2)), "Circle 3: empty");
  EXPECT_EQ(Name(board->child(4)), "Circle 5: empty, selected");
  EXPECT_TRUE(h.Reader.HasRing(h.Board(), h.Center(5)));
  EXPECT_EQ(h.Pauses.size(), 1u);
}
}  // namespace
