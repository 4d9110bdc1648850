// SPDX-License-Identifier: MIT
// FormHarness.cpp: the widget-test harness around the main window.
#include "FormHarness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QTextBlock>

// Lets a test work the real main window with simulated clicks and keys without getting stuck in a
// nested event loop. A filter on the whole application, which needs qApp to exist, notes message
// boxes and menus as they show and queues their closing. The window's pause callback logs each
// length asked for before it waits. Clicks take their positions from the window's own geometry and
// text layout, and the digits are read back from the drawn bitmap.
TBoxCloser::TBoxCloser() { qApp->installEventFilter(this); }

TBoxCloser::~TBoxCloser() { qApp->removeEventFilter(this); }

bool TBoxCloser::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QMessageBox*>(watched);
  if (box && event->type() == QEvent::Show) {
    // Queued, so the box gets its show event first and is noted and accepted from its running
    // loop. With box as the context, the call is dropped if the box is destroyed before then.
    QMetaObject::invokeMethod(
        box,
        [this, box] {
          Seen.push_back({box->windowTitle(), box->text(), box->icon(), static_cast<int>(box->buttons().size()),
                          box->frameGeometry(), !box->buttons().front()->icon().isNull(), box->windowFlags()});
          // The box is already in Seen here, so the hook can look at its entry.
          if (WhileOpen) WhileOpen();
          box->accept();
        },
        Qt::QueuedConnection);
  }
  auto* menu = qobject_cast<QMenu*>(watched);
  if (menu && event->type() == QEvent::Show) {
    TSeenMenu seen;
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) seen.Entries.emplace_back(action->text(), action->shortcut());
    Menus.push_back(seen);
    QMetaObject::invokeMethod(menu, &QMenu::close, Qt::QueuedConnection);
  }
  return false;
}

// With Picks {2, 5} the first two calls return 2 and 5, and the third asks Generator.
int TScriptedRandom::PickCircleIndex() {
  if (Picks.empty()) return Generator.PickCircleIndex();
  const int pick = Picks.front();
  Picks.erase(Picks.begin());
  return pick;
}

// Window is the last member declared, so Random and everything the callback touches are built
// before it and destroyed after it.
TFormHarness::TFormHarness()
    : Window(std::make_unique<TForm1>(Random, [this](int milliseconds) {
        Pauses.push_back(milliseconds);
        Paused = true;
        if (WhilePaused) WhilePaused();
        // An override changes only the wait; Pauses keeps the length the window asked for.
        Pause(PauseOverride.value_or(milliseconds));
        Paused = false;
      })) {
  // The suite's patience, not Qt's 5 s: a loaded machine under the
  // sanitizers can take longer.
  if (!QTest::qWaitForWindowExposed(Window.get(), Patience)) throw std::runtime_error("the main window never showed");
  // Typing goes to the window's focus widget, so the window has to be active before a test starts.
  Window->activateWindow();
  if (!QTest::qWaitForWindowActive(Window.get(), Patience)) throw std::runtime_error("the main window never became active");
}

TFormHarness::~TFormHarness() = default;

void TFormHarness::ClickBoard(QPoint point) { QTest::mouseClick(Window->Image1, Qt::LeftButton, {}, point); }

void TFormHarness::ClickCircle(int circle) { ClickBoard(QPoint(Center(circle).x, Center(circle).y)); }

void TFormHarness::Type(const char* text, QWidget* target) {
  if (!target) target = Window->focusWidget() ? Window->focusWidget() : Window.get();
  QTest::keyClicks(target, QString::fromLatin1(text));
}

void TFormHarness::ClickSolutionLine(int line) {
  QTextCursor cursor(Window->SolutionMemo->document()->findBlockByNumber(line));
  const QRect where = Window->SolutionMemo->cursorRect(cursor);
  // The cursor's rectangle is a thin bar at the start of the line, so two pixels to the right
  // lands on the line's text.
  QTest::mouseClick(Window->SolutionMemo->viewport(), Qt::LeftButton, {}, where.center() + QPoint(2, 0));
}

void TFormHarness::ClickBelowSolutionText() {
  QWidget* view = Window->SolutionMemo->viewport();
  QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(view->width() / 2, view->height() - 2));
}

std::string TFormHarness::ShownDigits() const {
  return Reader.Shown(Board(), [this](int circle) { return Center(circle); });
}
