// SPDX-License-Identifier: MIT
// Hexlace.cpp: the program entry: create the application and the main window
// and run until the window is closed. Only --help and --version are read
// from the command line.
#include <cstdio>
#include <exception>
#include <new>
#include <thread>

#include "Application.h"
#include "CommandLine.h"
#include "Environment.h"
#include "HomePage.h"
#include "RandomGenerator.h"
#include "U_Hexlace.h"
#include "WorkAhead.h"

int main(int argc, char** argv) {
  OpenClosedStandardStreams();
  if (const auto status = AnswerCommandLine({argv + 1, argv + argc}, GameHomePage())) return *status;
  try {
    HaveEnoughOpenFiles();
    TWorkAhead ahead;
    TApplication application(argv[0]);
    // Made after the application, so that it ends before Qt does.
    const std::jthread fontDatabase = ahead.QtStarted();
    TRandomGenerator random;
    const auto form = CreateMainWindow(random);
    return QApplication::exec();
  } catch (const TUnfitDesktop& problem) {
    std::fprintf(stderr, "hexlace: %s\n", problem.what());
  } catch (const std::bad_alloc&) {
    std::fputs("hexlace: out of memory while starting: give the game more memory\n", stderr);
  } catch (const std::exception& failure) {
    // Past the start, every handler shows its own errors: this is the start.
    std::fprintf(stderr, "hexlace: the game could not start: %s\n", failure.what());
  }
  return 1;
}
