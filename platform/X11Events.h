// SPDX-License-Identifier: MIT
// X11Events.h: what the X server tells of the game's windows that Qt does not
// act on: a window destroyed by another client (as xdotool's windowclose
// does), and a button pressed on a window that a message box blocks. Other
// window systems send neither; there the handlers are never called.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QWidget>
#include <functional>

// Hands the requests that Qt has queued to the X server now: a frame just
// painted goes out before slow work that follows it. Qt's Wayland platform
// flushes at every turn of the event loop on its own.
void SendQueuedRequests();

// Maps the window again, which is how a client de-iconifies it; Qt, which
// still counts it as shown, would not.
void MapAgain(QWidget& window);

class TX11EventWatch final : public QAbstractNativeEventFilter {
 public:
  TX11EventWatch();
  ~TX11EventWatch() override;
  TX11EventWatch(const TX11EventWatch&) = delete;
  TX11EventWatch& operator=(const TX11EventWatch&) = delete;

  // Each is given the X window the event is for.
  std::function<void(WId)> OnDestroyed;
  std::function<void(WId)> OnButtonPress;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  int InputExtension = -1;  // XInput's major opcode, where the server has it
};
