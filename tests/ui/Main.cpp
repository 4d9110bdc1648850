// SPDX-License-Identifier: MIT
// Main.cpp: the widget tests run in one application object on Qt's offscreen
// platform, so they need no display, and with an empty folder for a path,
// so that the credit line finds no opener and says so at once, in the test
// that clicked it. The desktop's own opener would start a browser, or fail
// a while later with its box landing in a later test's window; and an
// opener still running holds a descriptor that the soak counts.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtGlobal>

#include "Application.h"

namespace {
QtMessageHandler PassOn = nullptr;

// The offscreen platform warns at every message box that it cannot pass on
// size hints; that says nothing about the game.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QStringLiteral("does not support propagateSizeHints"))) return;
  PassOn(type, context, message);
}
}  // namespace

int main(int argc, char** argv) {
  PassOn = qInstallMessageHandler(QuietMessages);
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QTemporaryDir nothing;
  qputenv("PATH", nothing.path().toLocal8Bit());
  TApplication application(argv[0]);
  return RUN_ALL_TESTS();
}
