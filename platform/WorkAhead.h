// SPDX-License-Identifier: MIT
// WorkAhead.h: the start-up work done ahead of Qt, or beside it, for speed
// alone. The game behaves the same without any of it; a step that cannot be
// had (no thread to run it on) is left out.
#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <thread>

// Qt's X11 platform library, which pulls in the X libraries under it.
inline constexpr const char* QtX11PlatformLibrary = "libQt6XcbQpa.so.6";
// Qt's Wayland platform library, which pulls in the Wayland libraries under it.
inline constexpr const char* QtWaylandPlatformLibrary = "libQt6WaylandClient.so.6";
// What Qt's Wayland platform loads to set up EGL before it draws a title bar:
// its EGL integration, then, through glvnd, Mesa's EGL and Mesa's driver.
inline constexpr const char* QtWaylandEglLibrary = "libQt6WaylandEglClientHwIntegration.so.6";
inline constexpr const char* MesaEglLibrary = "libEGL_mesa.so.0";

// Where Mesa keeps its drivers, in Debian's layout.
extern const char* const MesaDriverFolder;

// The one file behind every Mesa driver in the folder, or nothing where they
// are not all one file (or there is none). Mesa picks its driver by the
// graphics card, so only then is it sure which file it will load. Debian 12
// ships all its drivers as links to one file.
std::optional<std::filesystem::path> OneDriverFile(const std::filesystem::path& folder);

class TWorkAhead {
 public:
  // Begins the work, before Qt is made: one malloc arena, the desktop's font
  // configuration read on a thread of its own and, on another, the platform
  // library of the X11 or Wayland platform that Qt will start on, and under
  // Wayland the EGL stack where Qt will set it up for its title bars.
  TWorkAhead();
  // Qt exists now: the font thread goes on to fill Qt's font database. The
  // thread handed back must end before Qt does.
  std::jthread QtStarted();

 private:
  std::jthread FontThread;
  // Runs on while Qt starts and makes the window; it ends with this object.
  std::jthread PlatformThread;
  // Goes first, so that a font thread that Qt never started for ends.
  std::promise<void> QtStart;
};
