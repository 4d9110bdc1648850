// SPDX-License-Identifier: MIT
// Application.h: the application object. It owns the Qt application, knows the
// application title (taken from the program file's name) and runs every bound
// event handler so that an error escaping one is shown and the game goes on.
#pragma once

#include <QApplication>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "Object.h"

class TApplication {
 public:
  // Qt is handed the program name only: no command-line option reaches it.
  // Throws TUnfitDesktop where the game cannot be shown.
  explicit TApplication(const char* programName);
  ~TApplication();

  std::string Title() const { return TitleText; }
  // Runs a handler; an exception escaping it is shown in an error box.
  void Dispatch(const std::function<void()>& handler);
  void ShowException(const std::exception& error);
  // Raises a bound event through Dispatch; an unbound one does nothing.
  void Raise(const TNotifyEvent& event, TObject* sender);

 private:
  int ArgCount = 1;
  char* Args[2];
  std::string ProgramName;
  std::unique_ptr<QApplication> Qt;
  std::string TitleText;
  // Ends before Qt does: members go in the reverse order.
  std::jthread FontDatabase;
};

// The one application object while it exists.
extern TApplication* Application;
