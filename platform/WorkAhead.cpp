// SPDX-License-Identifier: MIT
// WorkAhead.cpp: what the start-up overlaps, and in which order.
#include "WorkAhead.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <sys/stat.h>

#include <QFontDatabase>
#include <QStringList>
#include <QtGlobal>
#include <array>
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
// Whether glvnd will hand EGL to Mesa: Mesa's is the one vendor in glvnd's
// folders, and no setting names others.
bool MesaIsTheOneEglVendor() {
  if (qEnvironmentVariableIsSet("__EGL_VENDOR_LIBRARY_FILENAMES") || qEnvironmentVariableIsSet("__EGL_VENDOR_LIBRARY_DIRS"))
    return false;
  int vendors = 0;
  bool mesa = false;
  for (const char* folder : {"/etc/glvnd/egl_vendor.d", "/usr/share/glvnd/egl_vendor.d"}) {
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
      if (entry.path().extension() != ".json") continue;
      ++vendors;
      mesa = entry.path().filename().string().find("mesa") != std::string::npos;
    }
  }
  return vendors == 1 && mesa;
}

// Loads, in Qt's own order, what Qt's Wayland platform will load to set up
// EGL, where it is sure that Qt and glvnd will load just these files.
void LoadQtsEglAhead() {
  if (qEnvironmentVariableIsSet("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION") || !MesaIsTheOneEglVendor()) return;
  dlopen(QtWaylandEglLibrary, RTLD_LAZY);
  dlopen(MesaEglLibrary, RTLD_LAZY);
  if (qEnvironmentVariableIsSet("LIBGL_DRIVERS_PATH") || qEnvironmentVariableIsSet("MESA_LOADER_DRIVER_OVERRIDE")) return;
  // With Mesa's own flags, so that its load finds the driver loaded as it
  // wants it, and does nothing.
  if (const auto driver = OneDriverFile(MesaDriverFolder)) dlopen(driver->c_str(), RTLD_NOW | RTLD_GLOBAL);
}
}  // namespace

const char* const MesaDriverFolder = MESA_DRIVER_FOLDER;

std::optional<std::filesystem::path> OneDriverFile(const std::filesystem::path& folder) {
  std::optional<std::filesystem::path> first;
  struct stat firstFile {};
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with("_dri.so")) continue;
    struct stat file {};
    if (stat(entry.path().c_str(), &file) != 0) return std::nullopt;
    if (!first) {
      first = entry.path();
      firstFile = file;
    } else if (file.st_dev != firstFile.st_dev || file.st_ino != firstFile.st_ino) {
      return std::nullopt;
    }
  }
  return first;
}

TWorkAhead::TWorkAhead() {
  // One malloc arena for every thread: Qt's helper threads (X events, the
  // session bus, the font configuration below) allocate little, and an arena
  // of their own each would keep memory resident for nothing.
  mallopt(M_ARENA_MAX, 1);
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
  // Qt's X11 platform library and the X libraries under it (some seventeen)
  // load while Qt starts, so that Qt finds them loaded. Qt keeps them for
  // the life of the program: never closed. So with Qt's Wayland platform
  // library and, where Qt will draw the title bars, the EGL stack that it
  // then sets up, LLVM with it (some 25 libraries, near half the start
  // under Wayland). Loads hold the loader's lock, so the main thread waits
  // whenever it loads a library meanwhile; it gains the time it spends on
  // anything else.
  if (StartsOnX11()) {
    PlatformThread = ThreadIfAny([] { dlopen(QtX11PlatformLibrary, RTLD_LAZY); });
  } else if (MayStartOnWayland()) {
    // The compositor is asked while the font thread reads.
    PlatformThread = ThreadIfAny([egl = WaylandTitleBars() == TTitleBars::Qt] {
      dlopen(QtWaylandPlatformLibrary, RTLD_LAZY);
      if (egl) LoadQtsEglAhead();
    });
  }
}

std::jthread TWorkAhead::QtStarted() {
  QtStart.set_value();
  return std::move(FontThread);
}
