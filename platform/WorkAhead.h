// SPDX-License-Identifier: MIT
// WorkAhead.h: the start-up work done ahead of Qt, or beside it, for speed
// alone. The game behaves the same without any of it; a step that cannot be
// had (no thread to run it on) is left out.
#pragma once

#include <future>
#include <thread>

// Qt's X11 platform library, which pulls in the X libraries under it.
inline constexpr const char* QtX11PlatformLibrary = "libQt6XcbQpa.so.6";

class TWorkAhead {
 public:
  // Begins the work, before Qt is made: one malloc arena, the desktop's font
  // configuration read on a thread of its own and, where Qt will start on
  // X11, its platform library loaded on another.
  TWorkAhead();
  // Qt exists now: the font thread goes on to fill Qt's font database. The
  // thread handed back must end before Qt does.
  std::jthread QtStarted();

 private:
  std::jthread FontThread;
  std::jthread PlatformThread;
  // Goes first, so that a font thread that Qt never started for ends.
  std::promise<void> QtStart;
};
