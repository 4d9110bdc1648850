// SPDX-License-Identifier: MIT
// X11Events.cpp: the events are looked at and always passed on to Qt.
#include "X11Events.h"

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <QGuiApplication>

namespace {
// The connection to the X server; none on other platforms, where Qt's
// offscreen one may still offer the interface without a connection.
xcb_connection_t* X11Connection() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}
}  // namespace

void SendQueuedRequests() {
  if (xcb_connection_t* connection = X11Connection()) xcb_flush(connection);
}

void MapAgain(QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  if (!connection) return;
  xcb_map_window(connection, static_cast<xcb_window_t>(window.winId()));
  xcb_flush(connection);
}

TX11EventWatch::TX11EventWatch() {
  // Qt takes the pointer through XInput 2, whose events come in the
  // extension's own envelope, in place of the core protocol's.
  if (xcb_connection_t* connection = X11Connection()) {
    const xcb_query_extension_reply_t* input = xcb_get_extension_data(connection, &xcb_input_id);
    if (input && input->present) InputExtension = input->major_opcode;
  }
  QCoreApplication::instance()->installNativeEventFilter(this);
}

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
    case XCB_GE_GENERIC: {
      const auto* press = static_cast<const xcb_input_button_press_event_t*>(message);
      if (OnButtonPress && press->extension == InputExtension && press->event_type == XCB_INPUT_BUTTON_PRESS)
        OnButtonPress(press->event);
      break;
    }
    default:
      break;
  }
  return false;
}
