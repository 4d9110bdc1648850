// SPDX-License-Identifier: MIT
// StartupTextFloor.cpp: the floor for a window that shows any text at all: a
// bare Qt window of the game's size with one line in the game's window font.
// Qt sets up its font database on the first text, which the bare window
// never pays for; this tells that cost apart from the game's own.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "StartupProbe.h"

int main(int, char** argv) {
  int count = 1;
  QApplication application(count, argv);
  QWidget window;
  window.resize(784, 564);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  QLabel text(QStringLiteral("Hexlace Puzzle"), &window);
  text.setFont(font);
  ReportFirstPaint(&window, [] { return true; });
  window.show();
  return QApplication::exec();
}
