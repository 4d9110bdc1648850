// SPDX-License-Identifier: MIT
// StartupFloor.cpp: the floor to measure the game's start against: a bare
// Qt window of the game's size, reporting its first paint.
#include <QApplication>
#include <QWidget>

#include "StartupProbe.h"

int main(int, char** argv) {
  int count = 1;
  QApplication application(count, argv);
  QWidget window;
  window.resize(784, 564);
  ReportFirstPaint(&window, [] { return true; });
  window.show();
  return QApplication::exec();
}
