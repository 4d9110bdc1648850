// SPDX-License-Identifier: MIT
// Application.cpp: the application object on top of QApplication.
#include "Application.h"

#include <QFileInfo>
#include <utility>

#include "Dialogs.h"
#include "Environment.h"

// Starts Qt and runs the game's event handlers one at a time. Raise passes a bound event to
// Dispatch, which runs it through RunGuarded, where a std::exception ends in an error box. A
// handler arriving meanwhile waits in HeldHandlers, which the outermost Dispatch empties before it
// returns.
TApplication* Application = nullptr;

TApplication::TApplication(const char* programName) : ProgramName(programName) {
  // QApplication keeps using ArgCount and Args for its whole life, so both are members declared
  // before it.
  Args[0] = ProgramName.data();
  Args[1] = nullptr;
  IgnoreUnsaneScaleSettings();
  KeepOffAbsentSessionBus();
  LeaveTitleBarsToTheCompositor();
  Qt = std::make_unique<QApplication>(ArgCount, Args);
  QtMessages.StartDone();
  CheckScreenDepth();
  TitleText = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
  Application = this;
}

TApplication::~TApplication() {
  Application = nullptr;
}

bool TApplication::Dispatch(std::function<void()> handler) {
  if (HandlerRunning) {
    HeldHandlers.push_back(std::move(handler));
    return false;
  }
  // Even where showing an error fails, later handlers must not be held for ever.
  struct TRunning {
    bool& Flag;
    ~TRunning() { Flag = false; }
  };
  HandlerRunning = true;
  const TRunning running{HandlerRunning};
  RunGuarded(handler);
  while (!HeldHandlers.empty()) {
    const std::function<void()> next = std::move(HeldHandlers.front());
    HeldHandlers.pop_front();
    RunGuarded(next);
  }
  return true;
}

void TApplication::RunGuarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowException(error);
  }
}

void TApplication::Raise(const TNotifyEvent& event, TObject* sender) {
  // The event is copied because a held handler runs after this call has returned; sender must
  // still exist then.
  if (event) Dispatch([event, sender] { event(sender); });
}

void TApplication::ShowException(const std::exception& error) {
  ShowErrorBox(error.what());
}
