// SPDX-License-Identifier: MIT
// WorkAhead.cpp: what the start-up overlaps, and in which order.
#include "WorkAhead.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <QFontDatabase>
#include <QStringList>
#include <system_error>

#include "Environment.h"

namespace {
// A thread for work that only saves time: none where none can be had.
template <typename TWork>
std::jthread ThreadIfAny(TWork&& work) {
  try {
    return std::jthread(std::forward<TWork>(work));
  } catch (const std::system_error&) {
    return {};
  }
}
}  // namespace

TWorkAhead::TWorkAhead() {
  // One malloc arena for every thread: Qt's helper threads (X events, the
  // session bus, the font configuration below) allocate little, and an arena
  // of their own each would keep memory resident for nothing.
  mallopt(M_ARENA_MAX, 1);
  // Qt's X11 platform library and the X libraries under it (some seventeen)
  // load while Qt starts, so that Qt finds them loaded. Qt keeps them for
  // the life of the program: never closed.
  if (StartsOnX11()) PlatformThread = ThreadIfAny([] { dlopen(QtX11PlatformLibrary, RTLD_LAZY); });
  // The desktop's font configuration (some fifty files of XML) is read while
  // Qt connects to the display, and Qt's font database is filled from it, once
  // Qt has started, while the main thread makes and maps the window. A text
  // that needs the database sooner waits for it, as the database is guarded.
  // fontconfig takes the configuration from whichever thread reads it first.
  FontThread = ThreadIfAny([started = QtStart.get_future()]() mutable {
    FcInit();
    try {
      started.get();
    } catch (const std::future_error&) {
      return;  // Qt never started: there is no font database to fill
    }
    QFontDatabase::families();
  });
}

std::jthread TWorkAhead::QtStarted() {
  // Qt has loaded its platform by now, so this waits for nothing.
  if (PlatformThread.joinable()) PlatformThread.join();
  QtStart.set_value();
  return std::move(FontThread);
}
