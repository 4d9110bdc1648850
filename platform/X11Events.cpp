// SPDX-License-Identifier: MIT
// X11Events.cpp: the events are looked at and always passed on to Qt.
#include "X11Events.h"

#include <xcb/xcb.h>

#include <QGuiApplication>

void MapAgain(QWidget& window) {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return;
  xcb_map_window(x11->connection(), static_cast<xcb_window_t>(window.winId()));
  xcb_flush(x11->connection());
}

TX11EventWatch::TX11EventWatch() { QCoreApplication::instance()->installNativeEventFilter(this); }

TX11EventWatch::~TX11EventWatch() { QCoreApplication::instance()->removeNativeEventFilter(this); }

bool TX11EventWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The high bit marks an event another client sent.
  switch (event->response_type & 0x7f) {
    case XCB_DESTROY_NOTIFY:
      if (OnDestroyed) OnDestroyed(static_cast<const xcb_destroy_notify_event_t*>(message)->window);
      break;
    case XCB_BUTTON_PRESS:
      if (OnButtonPress) OnButtonPress(static_cast<const xcb_button_press_event_t*>(message)->event);
      break;
    default:
      break;
  }
  return false;
}
