// SPDX-License-Identifier: MIT
// Memo.cpp: the memo on QPlainTextEdit, wrapping at word boundaries.
#include "Memo.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <memory>

#include "Application.h"

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WordWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setAcceptDrops(false);
  viewport()->setAcceptDrops(false);
}

void TMemo::Add(const std::string& line) {
  QTextCursor end(document());
  end.movePosition(QTextCursor::End);
  end.insertText(QString::fromStdString(line) + QLatin1Char('\n'));
}

void TMemo::SetLines(const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines) text << QString::fromStdString(line);
  setPlainText(text.join(QLatin1Char('\n')));
}

int TMemo::CaretLine() const { return document()->findBlock(textCursor().selectionStart()).blockNumber(); }

void TMemo::SetColor(QColor color) {
  QPalette colors = palette();
  colors.setColor(QPalette::Base, color);
  colors.setColor(QPalette::Text, color.lightness() > 127 ? Qt::black : Qt::white);
  setPalette(colors);
}

// Qt starts a drag from a press inside the selection; without a selection
// the press only places the caret, as a plain click into a selection does.
void TMemo::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ShiftModifier) && textCursor().hasSelection()) {
    QTextCursor caret = textCursor();
    caret.clearSelection();
    setTextCursor(caret);
  }
  QPlainTextEdit::mousePressEvent(event);
}

void TMemo::mouseDoubleClickEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseDoubleClickEvent(event);
  Clicks.DoubleClicked(*event);
}

void TMemo::mouseReleaseEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseReleaseEvent(event);
  // The caret line decides what a click does, not where the button came up.
  Clicks.Released(*event, true);
}

// Key preview drops the characters of Ctrl+C and Ctrl+A, so the menu names
// no shortcut that would not work.
void TMemo::contextMenuEvent(QContextMenuEvent* event) {
  const std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
  for (QAction* action : menu->actions()) action->setShortcut(QKeySequence());
  menu->exec(event->globalPos());
}

void TMemo::MakeReadOnly() {
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

bool TMemo::canInsertFromMimeData(const QMimeData* source) const { return source && source->hasText(); }

void TMemo::insertFromMimeData(const QMimeData* source) {
  if (canInsertFromMimeData(source)) QPlainTextEdit::insertFromMimeData(source);
}
