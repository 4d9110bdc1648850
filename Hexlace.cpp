// SPDX-License-Identifier: MIT
// Hexlace.cpp: the program entry: create the application and the main window
// and run until the window is closed. The game takes no command line.
#include <cstdio>

#include "Application.h"
#include "Environment.h"
#include "RandomGenerator.h"
#include "U_Hexlace.h"

int main(int, char** argv) {
  OpenClosedStandardStreams();
  try {
    TApplication application(argv[0]);
    TRandomGenerator random;
    const auto form = CreateMainWindow(random);
    return QApplication::exec();
  } catch (const TUnfitDesktop& problem) {
    std::fprintf(stderr, "hexlace: %s\n", problem.what());
    return 1;
  }
}
