// Form.h: the top-level window. With key preview every typed character goes
// to OnKeyPress before the focused control, which never sees it when the
// handler sets it to the null character. OnActivate runs once, the first time
// the window becomes active or, on a desktop that never activates it, is first
// shown on screen. Controls aligned to the bottom span the full width there.
// Closing the window ends the game, even while a message box is open.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "Object.h"

class TForm : public QWidget, public TObject {
 public:
  TForm();
  ~TForm() override;

  void SetCaption(const std::string& caption);
  // Place on the screen and size of the client area.
  void SetBounds(int left, int top, int clientWidth, int clientHeight);
  void AlignToBottom(QWidget* control);
  bool Activated() const { return ActivateDone; }

  bool KeyPreview = false;
  TNotifyEvent OnActivate;
  TKeyPressEvent OnKeyPress;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ActivateOnce();
  void LayOutBottomControls();
  // Hands each character to OnKeyPress; true when every one was consumed.
  bool PreviewCharacters(const QString& text);

  // Qt drops a close request for a window that a modal box blocks; on X11
  // this catches the request first, so the close button still ends the game.
  class TCloseWhileBlocked : public QAbstractNativeEventFilter {
   public:
    explicit TCloseWhileBlocked(QWidget& window);
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

   private:
    QWidget& Window;
    unsigned DeleteWindowAtom = 0;
  };

  TCloseWhileBlocked CloseWhileBlocked{*this};
  std::vector<QWidget*> BottomControls;
  bool ActivateDone = false;
};
