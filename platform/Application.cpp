// SPDX-License-Identifier: MIT
// Application.cpp: the application object on top of QApplication.
#include "Application.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <QFileInfo>
#include <QFontDatabase>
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
  {
    // The desktop's font configuration (some fifty files of XML) is read on
    // a thread of its own while Qt connects to the display; the first text
    // then finds it ready. fontconfig takes the configuration from whichever
    // thread reads it first.
    const std::jthread fonts([] { FcInit(); });
    Qt = std::make_unique<QApplication>(ArgCount, Args);
  }
  // Qt then fills its font database from it on another thread (it may be
  // used from any thread) while the main thread maps the window; the first
  // label would fill it there otherwise.
  FontDatabase = std::jthread([] { QFontDatabase::families(); });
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
