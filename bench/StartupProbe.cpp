// SPDX-License-Identifier: MIT
// StartupProbe.cpp: the report goes out once the paint and its flush to the
// screen are done, from the next turn of the event loop.
#include "StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <unistd.h>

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
        const char done = 1;
        if (write(LauncherPipe, &done, 1) != 1) _exit(2);
        QCoreApplication::quit();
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
