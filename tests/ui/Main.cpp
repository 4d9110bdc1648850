// Main.cpp: the widget tests run in one application object on Qt's offscreen
// platform, so they need no display.
#include <gtest/gtest.h>

#include <QtGlobal>

#include "Application.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication application(argv[0]);
  return RUN_ALL_TESTS();
}
