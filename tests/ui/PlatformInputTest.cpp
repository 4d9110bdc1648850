// SPDX-License-Identifier: MIT
// PlatformInputTest.cpp: the inputs that the platform the game was designed
// for handles in its own way: double-clicks, digits with modifiers held,
// Enter on the button, the solution list's width, caret and menus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>

#include "FormHarness.h"

namespace {
// A double-click as a window system delivers it: press, release, and a
// second press and release soon after, which Qt turns into a double-click.
void DoubleClick(QWidget* control, QPoint at) {
  QWidget* window = control->window();
  QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, at));
}

struct TClickable {
  const char* Name;
  TNotifyEvent* OnClick;
  QWidget* Target;
  QPoint At;
};

TEST(PlatformInput, ADoubleClickIsOneClickOnEveryClickableControl) {
  TFormHarness h;
  TForm1& f = h.Form();
  const TClickable controls[] = {
      {"board", &f.Image1->OnClick, f.Image1, {200, 200}},
      {"solution list", &f.SolutionMemo->OnClick, f.SolutionMemo->viewport(), {30, 8}},
      {"Reset", &f.ResetBtn->OnClick, f.ResetBtn, {37, 12}},
      {"credit line", &f.StaticText1->OnClick, f.StaticText1, {392, 10}},
  };
  for (const TClickable& c : controls) {
    SCOPED_TRACE(c.Name);
    int clicks = 0;
    *c.OnClick = [&](TObject*) { ++clicks; };
    DoubleClick(c.Target, c.At);
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(c.Target, Qt::LeftButton, {}, c.At, 600);  // well after: a click again
    EXPECT_EQ(clicks, 2);
  }
}

// The second click of a double-click on a solution line is no second hint.
TEST(PlatformInput, ADoubleClickOnASolutionLineGivesOneHint) {
  TFormHarness h;
  h.PauseOverride = 0;
  DoubleClick(h.Form().SolutionMemo->viewport(), {30, 8});
  EXPECT_EQ(h.Pauses.size(), 1u);
  EXPECT_EQ(h.Form().Puzzle->State().HintCounts[0], 1);
}

struct TModifiedKey {
  const char* Name;
  Qt::KeyboardModifiers Modifiers;
  bool Types;
};

TEST(PlatformInput, DigitsTypedWithCtrlAltOrSuperMakeNoCharacter) {
  const TModifiedKey keys[] = {
      {"plain", Qt::NoModifier, true},
      {"Shift on the keypad", Qt::KeypadModifier, true},
      {"AltGr", Qt::GroupSwitchModifier, true},
      {"Ctrl", Qt::ControlModifier, false},
      {"Alt", Qt::AltModifier, false},
      {"Super", Qt::MetaModifier, false},
      {"Ctrl+Shift", Qt::ControlModifier | Qt::ShiftModifier, false},
  };
  for (const TModifiedKey& k : keys)
    for (char digit = '1'; digit <= '6'; ++digit) {
      SCOPED_TRACE(std::string(k.Name) + "+" + digit);
      TFormHarness h;
      h.ClickCircle(3);
      const QString text(QChar::fromLatin1(digit));
      QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (digit - '0'), k.Modifiers, text);
      QCoreApplication::sendEvent(h.Form().focusWidget(), &press);
      const std::string shown = h.ShownDigits();
      EXPECT_EQ(shown, k.Types ? std::string("00") + digit + "000" : "000000");
      EXPECT_EQ(h.Form().Memo1->toPlainText().split('\n').size(), 17);  // nothing reached the memo
      EXPECT_EQ(h.Form().Puzzle->State().Selected, k.Types ? 0 : 3);
    }
}

// Ctrl with a letter makes a control character, which reaches the key
// preview and goes no further, as on the platform.
TEST(PlatformInput, CtrlWithALetterIsAControlCharacterThatIsDropped) {
  TFormHarness h;
  TMemo& memo = *h.Form().Memo1;
  QTextCursor all(memo.document());
  all.setPosition(10);
  memo.setTextCursor(all);
  const QString before = memo.toPlainText();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_H, Qt::ControlModifier, QStringLiteral("\x08"));
  QCoreApplication::sendEvent(&memo, &press);
  EXPECT_EQ(memo.toPlainText(), before);  // Ctrl+H would be Backspace
}

TEST(PlatformInput, EnterAndKeypadEnterPressTheFocusedResetButton) {
  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Return, Qt::NoModifier},
                                                            {Qt::Key_Enter, Qt::KeypadModifier}};
  for (const auto& [key, modifiers] : keys) {
    SCOPED_TRACE(key);
    TFormHarness h;
    h.ClickCircle(2);
    h.Type("5");
    ASSERT_EQ(h.ShownDigits(), "050000");
    h.Form().ResetBtn->setFocus();
    QTest::keyClick(h.Form().ResetBtn, key, modifiers);
    EXPECT_EQ(h.ShownDigits(), "000000");
    EXPECT_TRUE(h.Boxes.Seen.empty());
  }
}

TEST(PlatformInput, TheSolutionListHasNoScrollBarAndTakesHintClicksAcrossItsWidth) {
  TFormHarness h;
  TForm1& f = h.Form();
  EXPECT_EQ(f.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_TRUE(f.Memo1->verticalScrollBar()->isVisible());
  EXPECT_FALSE(f.SolutionMemo->verticalScrollBar()->isVisible());
  EXPECT_FALSE(f.SolutionMemo->horizontalScrollBar()->isVisible());
  QWidget* view = f.SolutionMemo->viewport();
  EXPECT_GE(view->width(), f.SolutionMemo->width() - 4);  // only the frame beside it
  h.PauseOverride = 0;
  QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(view->width() - 2, 8));
  EXPECT_EQ(f.Puzzle->State().HintCounts[0], 1);
}

TEST(PlatformInput, TheFocusedSolutionListShowsItsCaretAndArrowsMoveIt) {
  TFormHarness h;
  TMemo& list = *h.Form().SolutionMemo;
  QTest::keyClick(h.Form().focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), &list);
  EXPECT_TRUE(list.textInteractionFlags() & Qt::TextSelectableByKeyboard);
  EXPECT_TRUE(list.isReadOnly());
  const int before = list.CaretLine();  // after the last line added
  ASSERT_GT(before, 0);
  QTest::keyClick(&list, Qt::Key_Up);
  EXPECT_EQ(list.CaretLine(), before - 1);
}

TEST(PlatformInput, ContextMenusShowNoShortcuts) {
  TFormHarness h;
  for (TMemo* memo : {h.Form().Memo1, h.Form().SolutionMemo}) {
    QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(20, 20), memo->mapToGlobal(QPoint(20, 20)));
    QCoreApplication::sendEvent(memo->viewport(), &open);
  }
  ASSERT_EQ(h.Boxes.Menus.size(), 2u);
  for (const TSeenMenu& menu : h.Boxes.Menus) {
    EXPECT_FALSE(menu.Entries.empty());
    for (const auto& [text, shortcut] : menu.Entries) EXPECT_TRUE(shortcut.isEmpty()) << text.toStdString();
  }
}

TEST(PlatformInput, MessageBoxesHaveNoIconACloseButtonOnlyAndRoomForTheirTitle) {
  TFormHarness h;
  h.ClickCircle(1);
  h.Type("1");
  h.ClickCircle(2);
  h.Type("2");
  ASSERT_EQ(h.Boxes.Seen.size(), 1u);
  const TSeenBox& box = h.Boxes.Seen[0];
  EXPECT_EQ(box.Icon, QMessageBox::NoIcon);
  EXPECT_FALSE(box.ButtonHasIcon);
  EXPECT_TRUE(box.Flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(box.Flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  // The title, with room beside it for a window icon and a close button.
  const QFontMetrics titleFont(QApplication::font("QMdiSubWindowTitleBar"));
  EXPECT_GE(box.Geometry.width(), titleFont.horizontalAdvance(box.Title) + 64);
}
}  // namespace
