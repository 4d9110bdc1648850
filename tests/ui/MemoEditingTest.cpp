// SPDX-License-Identifier: MIT
// MemoEditingTest.cpp: pasting into the instructions, every way there is, with
// an empty and a filled clipboard; and selected text that cannot be dragged.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>

#include "FormHarness.h"

namespace {
// Sends text to the instructions memo by key, context menu and drop, then tries to drag a selected
// word, and compares the memo's text before and after. PasteInto performs one way of pasting, and
// the case table says whether the text should arrive. The clipboard belongs to the application and
// outlives each form, so every case fills or clears it before pasting.
enum class TPasteWay { ShiftInsert, ContextMenu, Drop };

void PasteInto(TMemo& memo, TPasteWay way) {
  switch (way) {
    case TPasteWay::ShiftInsert:
      QTest::keyClick(&memo, Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case TPasteWay::ContextMenu: {
      // The caller owns the menu that Qt creates here. Its paste entry is found by object name,
      // which does not change with the language as the caption may.
      const std::unique_ptr<QMenu> menu(memo.createStandardContextMenu());
      for (QAction* action : menu->actions())
        if (action->objectName() == QLatin1String("edit-paste")) action->trigger();
      break;
    }
    case TPasteWay::Drop: {
      QMimeData data;
      // With an empty clipboard the drop carries no text at all, rather than an empty one.
      if (!QApplication::clipboard()->text().isEmpty()) data.setText(QApplication::clipboard()->text());
      const QPointF where(20, 20);
      QDragEnterEvent enter(where.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
      QCoreApplication::sendEvent(memo.viewport(), &enter);
      QDropEvent drop(where, Qt::CopyAction, &data, Qt::LeftButton, {});
      QCoreApplication::sendEvent(memo.viewport(), &drop);
      break;
    }
  }
}

struct TPasteCase {
  const char* Name;
  TPasteWay Way;
  bool Filled;
  bool Inserts;
};

TEST(MemoEditing, PastingInsertsTextOnlyWhenTheClipboardHoldsText) {
  const TPasteCase cases[] = {
      {"Shift+Insert, empty", TPasteWay::ShiftInsert, false, false},
      {"Shift+Insert, text", TPasteWay::ShiftInsert, true, true},
      {"context menu, empty", TPasteWay::ContextMenu, false, false},
      {"context menu, text", TPasteWay::ContextMenu, true, true},
      {"drop, empty", TPasteWay::Drop, false, false},
      {"drop, text", TPasteWay::Drop, true, false},  // the memos take no drops
  };
  for (const TPasteCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new form for each case, so text pasted by an earlier one cannot already stand in the memo.
    TFormHarness h;
    TMemo& memo = *h.Form().Memo1;
    const QString before = memo.toPlainText();
    if (c.Filled)
      QApplication::clipboard()->setText(QStringLiteral("pasted"));
    else
      QApplication::clipboard()->clear();
    PasteInto(memo, c.Way);
    EXPECT_EQ(memo.toPlainText().contains(QStringLiteral("pasted")), c.Inserts);
    if (!c.Inserts) {
      EXPECT_EQ(memo.toPlainText(), before);
    }
  }
  QApplication::clipboard()->clear();
}

// A press inside the selection places the caret there, as a plain click
// does; dragging on from it selects and moves nothing.
TEST(MemoEditing, SelectedTextIsNotDragged) {
  TFormHarness h;
  TMemo& memo = *h.Form().Memo1;
  const QString before = memo.toPlainText();
  QTextCursor word(memo.document());
  word.setPosition(5);
  word.setPosition(11, QTextCursor::KeepAnchor);  // "circle"
  memo.setTextCursor(word);
  // A new cursor stands at position 0, so this point lies 50 pixels right of the first line's
  // start, inside the selected word.
  const QPoint inWord = memo.cursorRect(QTextCursor(memo.document())).center() + QPoint(50, 0);
  QTest::mousePress(memo.viewport(), Qt::LeftButton, {}, inWord);
  QTest::mouseMove(memo.viewport(), inWord + QPoint(0, 120));
  QTest::mouseRelease(memo.viewport(), Qt::LeftButton, {}, inWord + QPoint(0, 120));
  EXPECT_EQ(memo.toPlainText(), before);
  // The mouse moved down, so the pressed position is the selection's start. Had the old selection
  // survived the press, its start would still be 5.
  EXPECT_EQ(memo.textCursor().selectionStart(), memo.cursorForPosition(inWord).position());
}
}  // namespace
