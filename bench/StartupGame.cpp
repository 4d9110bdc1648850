// SPDX-License-Identifier: MIT
// StartupGame.cpp: the game's window, built exactly as the program entry
// builds it, reporting its first board painted after the start-up routine.
#include <thread>

#include "Application.h"
#include "RandomGenerator.h"
#include "StartupProbe.h"
#include "U_Hexlace.h"
#include "WorkAhead.h"

int main(int, char** argv) {
  TWorkAhead ahead;
  TApplication application(argv[0]);
  const std::jthread fontDatabase = ahead.QtStarted();
  TRandomGenerator random;
  const auto form = CreateMainWindow(random);
  ReportFirstPaint(form->Image1, [&] { return form->Image1->HasPicture(); });
  return QApplication::exec();
}
