// SPDX-License-Identifier: MIT
// StartupProbe.cpp: the report goes out once the paint and its flush are
// done, from the next turn of the event loop, and the X server or the
// Wayland compositor has taken them: a round trip to it returns only after
// it has handled every earlier request.
#include "StartupProbe.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <qpa/qplatformnativeinterface.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace {
constexpr int LauncherPipe = 3;

class TFirstPaint : public QObject {
 public:
  TFirstPaint(QWidget* widget, std::function<bool()> counts) : QObject(widget), Counts(std::move(counts)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !Reported && Counts()) {
      Reported = true;
      QTimer::singleShot(0, [] {
        if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
          xcb_connection_t* connection = x11->connection();
          std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        } else if (QGuiApplication::platformName() == "wayland") {
          // Qt 6.4 hands out its Wayland connection through its platform
          // interface only.
          auto* display = static_cast<wl_display*>(
              QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("wl_display"));
          wl_display_roundtrip(display);
        }
        const char done = 1;
        _exit(write(LauncherPipe, &done, 1) == 1 ? 0 : 2);
      });
    }
    return false;
  }

 private:
  std::function<bool()> Counts;
  bool Reported = false;
};
}  // namespace

void ReportFirstPaint(QWidget* widget, std::function<bool()> counts) { new TFirstPaint(widget, std::move(counts)); }
