// SPDX-License-Identifier: MIT
// Application.cpp: the application object on top of QApplication.
#include "Application.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <QFileInfo>
#include <QFontDatabase>
#include <future>
#include <thread>

#include "Dialogs.h"
#include "Environment.h"

TApplication* Application = nullptr;

TApplication::TApplication(const char* programName) : ProgramName(programName) {
  // One malloc arena for every thread: Qt's helper threads (X events, the
  // session bus, the font configuration below) allocate little, and an arena
  // of their own each would keep memory resident for nothing.
  mallopt(M_ARENA_MAX, 1);
  Args[0] = ProgramName.data();
  Args[1] = nullptr;
  IgnoreMalformedScaleFactors();
  KeepOffAbsentSessionBus();
  // Qt's X11 platform library and the X libraries under it (some seventeen)
  // are loaded on a thread of their own while Qt starts, so that Qt finds
  // them loaded. Qt keeps them for the life of the program: never closed.
  std::jthread platformLibraries;
  if (StartsOnX11()) platformLibraries = std::jthread([] { dlopen("libQt6XcbQpa.so.6", RTLD_LAZY); });
  // The desktop's font configuration (some fifty files of XML) is read on a
  // thread of its own while Qt connects to the display, and Qt's font
  // database is filled from it there, once Qt has started, while the main
  // thread makes and maps the window. A text that needs the database sooner
  // waits for it, as the database is guarded. fontconfig takes the
  // configuration from whichever thread reads it first.
  std::promise<void> qtStarted;
  FontDatabase = std::jthread([started = qtStarted.get_future()]() mutable {
    FcInit();
    try {
      started.get();
    } catch (const std::future_error&) {
      return;  // Qt never started: there is no font database to fill
    }
    QFontDatabase::families();
  });
  Qt = std::make_unique<QApplication>(ArgCount, Args);
  qtStarted.set_value();
  CheckScreenDepth();
  TitleText = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
  Application = this;
}

TApplication::~TApplication() {
  Application = nullptr;
}

void TApplication::Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowException(error);
  }
}

void TApplication::Raise(const TNotifyEvent& event, TObject* sender) {
  if (event) Dispatch([&] { event(sender); });
}

void TApplication::ShowException(const std::exception& error) {
  ShowErrorBox(error.what());
}
