// SPDX-License-Identifier: MIT
// PlatformStart.h: Qt's messages watched for the faults it does not survive,
// so that the game ends with one sentence that says what is missing, and
// status 1, where Qt would abort with its advice to reinstall, or hang.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

// While it exists, Qt's messages go through it. Until StartDone() they are
// held back, and where Qt gives up on every window system then, the game
// prints the sentence and ends there, since Qt aborts once its message is
// out. A thread that Qt cannot start, at any time, ends the game the same
// way: Qt would wait for ever for the work it gave that thread.
class TQtMessageWatch {
 public:
  TQtMessageWatch();
  ~TQtMessageWatch();
  TQtMessageWatch(const TQtMessageWatch&) = delete;
  TQtMessageWatch& operator=(const TQtMessageWatch&) = delete;
  // Qt has started: the held messages are passed on, and the later ones too.
  void StartDone();
};

// What the environment says of the display, as Qt reads it.
struct TDisplaySetting {
  QString XDisplay;        // DISPLAY
  QString WaylandDisplay;  // WAYLAND_DISPLAY
};

// The sentence for a window system that Qt could not start on, from the
// messages Qt gave as it tried.
std::string PlatformFailure(const QStringList& qtMessages, const TDisplaySetting& setting);

// The sentence for a thread that Qt could not start, from its message.
std::string ThreadFailure(const QString& qtMessage);
