// SPDX-License-Identifier: MIT
// Main.cpp: the widget tests run in one application object on Qt's offscreen
// platform, so they need no display, and with an opener first on the path
// that opens nothing and succeeds: the desktop's own would start a browser
// from the credit line, or fail after a while, its box then landing in a
// later test's window.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtGlobal>
#include <filesystem>
#include <fstream>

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
  const QTemporaryDir bin;
  const std::filesystem::path opener = bin.path().toStdString() + "/xdg-open";
  std::ofstream(opener) << "#!/bin/sh\nexit 0\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  qputenv("PATH", bin.path().toLocal8Bit() + ":" + qgetenv("PATH"));
  TApplication application(argv[0]);
  return RUN_ALL_TESTS();
}
