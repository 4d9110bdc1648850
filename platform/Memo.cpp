// Memo.cpp: the memo on QPlainTextEdit, wrapping at word boundaries with a
// vertical scroll bar only.
#include "Memo.h"

#include <QMouseEvent>
#include <QTextBlock>

#include "Application.h"

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WordWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TMemo::Clear() { clear(); }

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

void TMemo::mouseReleaseEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && OnClick) Application->Dispatch([this] { OnClick(this); });
}
