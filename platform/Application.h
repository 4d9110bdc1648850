// SPDX-License-Identifier: MIT
// Application.h: the application object. It owns the Qt application, knows the
// application title (taken from the program file's name) and is the one way
// back into the game's rules: it runs every bound event handler, one at a
// time, and shows an error escaping one so that the game goes on.
#pragma once

#include <QApplication>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "Object.h"
#include "PlatformStart.h"

class TApplication {
 public:
  // Qt is handed the program name only: no command-line option reaches it.
  // Throws TUnfitDesktop where the game cannot be shown.
  explicit TApplication(const char* programName);
  ~TApplication();

  std::string Title() const { return TitleText; }
  // Runs a handler; an exception escaping it is shown in an error box. A
  // handler that comes while another runs (from a hint's pause or a message
  // box, where timers, screen readers and the like still get through) is
  // held and run after it, in the order they came; false then.
  bool Dispatch(std::function<void()> handler);
  void ShowException(const std::exception& error);
  // Raises a bound event through Dispatch; an unbound one does nothing.
  void Raise(const TNotifyEvent& event, TObject* sender);

 private:
  void RunGuarded(const std::function<void()>& handler);

  int ArgCount = 1;
  char* Args[2];
  std::string ProgramName;
  // Watches Qt from before it starts until after it has ended.
  TQtMessageWatch QtMessages;
  std::unique_ptr<QApplication> Qt;
  std::string TitleText;
  bool HandlerRunning = false;
  std::deque<std::function<void()>> HeldHandlers;
};

// The one application object while it exists.
extern TApplication* Application;
