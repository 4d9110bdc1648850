// SPDX-License-Identifier: MIT
// Form.h: the top-level window. With key preview every typed character goes
// to OnKeyPress before the focused control, which never sees it when the
// handler sets it to the null character. OnActivate runs once, the first time
// the window becomes active or, on a desktop that never activates it, is first
// shown on screen; both come from the event loop, never while the window and
// its controls are being made. Controls aligned to the bottom span the full
// width there. While a message box is open the window takes no input, a
// close request included; Qt ignores that for a window that a modal box
// blocks. Closed, or destroyed by another X client, the window ends the game
// with status 0. Every control that takes the focus reads its keys through the
// input method, so that a dead key or a Compose sequence makes the same
// character, or none, wherever the focus is.
#pragma once

#include <QWidget>
#include <vector>

#include "Object.h"
#include "X11Events.h"

class TForm : public QWidget, public TObject {
 public:
  TForm();
  ~TForm() override;

  void AlignToBottom(QWidget* control);
  // Shows the controls made after the window was shown. Nothing is painted
  // before the event loop runs, so the first frame has them all.
  void ShowControls();
  // The font of the window and of every control made in it from now on,
  // which is also the application's, so that no control is first laid out
  // in a font it never shows. Message boxes, menus and title bars keep the
  // desktop's.
  void SetWindowFont(const QFont& font);

  bool KeyPreview = false;
  TNotifyEvent OnActivate;
  TKeyPressEvent OnKeyPress;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ActivateOnce();
  // Ends the game with status 0, once the event at hand is done.
  void EndTheGame();
  void LayOutBottomControls();
  // Hands each character to OnKeyPress; true when every one was consumed.
  bool PreviewCharacters(const QString& text);

  std::vector<QWidget*> BottomControls;
  bool ActivateDone = false;
  // A window destroyed by another client ends the game, as a close would.
  TX11EventWatch WindowSystem;
};
