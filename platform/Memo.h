// SPDX-License-Identifier: MIT
// Memo.h: the multi-line edit control. Lines added end with a line break, so
// an empty line follows the last one and can hold the caret; Tab moves the
// focus on instead of inserting a tab. There is no scroll bar unless one is
// asked for. Text is selected with the mouse but never dragged, and nothing
// is dropped on it; the context menu shows no shortcuts.
#pragma once

#include <QPlainTextEdit>
#include <string>
#include <vector>

#include "Click.h"
#include "Object.h"

class TMemo : public QPlainTextEdit, public TObject {
 public:
  explicit TMemo(QWidget* parent);

  void Add(const std::string& line);
  // The text as lines, each without a line break after it.
  void SetLines(const std::vector<std::string>& lines);
  // The line, counted from 0, that holds the caret, or the start of the
  // selection when text is selected.
  int CaretLine() const;
  // The background colour; the text turns black or white to stand out on it.
  void SetColor(QColor color);
  // Typing changes nothing, while the caret still shows where the focus is
  // and moves with the arrow keys.
  void MakeReadOnly();

  // Runs when the left button is released in the memo, after the caret moved.
  TNotifyEvent OnClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // Every paste and drop comes through here. Only text is taken: Qt 6.4's
  // text control reads the first format without looking, so an empty
  // clipboard or selection (nobody owns it) would crash it.
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  TClickFilter Clicks{this, OnClick};
};
