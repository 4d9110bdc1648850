// SPDX-License-Identifier: MIT
// Application.cpp: the application object on top of QApplication.
#include "Application.h"

#include <QFileInfo>

#include "Dialogs.h"
#include "Environment.h"

TApplication* Application = nullptr;

TApplication::TApplication(const char* programName) : ProgramName(programName) {
  Args[0] = ProgramName.data();
  Args[1] = nullptr;
  IgnoreMalformedScaleFactors();
  KeepOffAbsentSessionBus();
  Qt = std::make_unique<QApplication>(ArgCount, Args);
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
