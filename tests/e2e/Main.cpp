// SPDX-License-Identifier: MIT
// Main.cpp: the end-to-end tests read the screen with the game's own drawing
// as reference, which needs an application object of their own (offscreen).
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "Application.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication application(argv[0]);
  return RUN_ALL_TESTS();
}
