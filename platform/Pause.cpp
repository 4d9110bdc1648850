// SPDX-License-Identifier: MIT
// Pause.cpp: a wait that processes everything but user input until the
// deadline; Qt keeps the held-back input queued for the main loop.
#include "Pause.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

void Pause(int milliseconds) {
  const QDeadlineTimer deadline(milliseconds, Qt::PreciseTimer);
  // Nothing is bound to the timer: its expiry is an event, which ends the
  // wait for more events at the deadline when nothing else comes.
  QTimer wake;
  wake.setTimerType(Qt::PreciseTimer);
  wake.setSingleShot(true);
  wake.start(milliseconds);
  while (!deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}
