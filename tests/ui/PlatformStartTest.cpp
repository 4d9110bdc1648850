// SPDX-License-Identifier: MIT
// PlatformStartTest.cpp: the sentence the game ends with where Qt cannot
// start, from what Qt said as it tried, and the library the start-up loads
// ahead of Qt, which Qt's X11 platform plugin must still link.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QLibraryInfo>

#include "PlatformStart.h"
#include "WorkAhead.h"

namespace {
const char* const XcbFound = "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.";
const char* const WaylandFound = "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found.";
const char* const Fatal =
    "This application failed to start because no Qt platform plugin could be initialized. Reinstalling the "
    "application may fix this problem.";

TEST(PlatformStart, TheSentenceNamesWhatIsMissing) {
  struct TCase {
    QStringList Said;
    TDisplaySetting Setting;
    std::string Sentence;
  };
  const std::string noDisplay = "no display: run it inside a desktop session, or set DISPLAY or WAYLAND_DISPLAY";
  const TCase cases[] = {
      {{"could not connect to display ", XcbFound, Fatal}, {}, noDisplay},
      {{"Failed to create wl_display (No such file or directory)", WaylandFound,
        "could not connect to display ", XcbFound, Fatal},
       {},
       noDisplay},
      {{"could not connect to display :999", XcbFound, Fatal},
       {":999", ""},
       "cannot connect to the X display \":999\": run it inside a desktop session, or set DISPLAY to a display that "
       "is running"},
      {{"Failed to create wl_display (No such file or directory)", WaylandFound, Fatal},
       {":0", ""},
       "no Wayland compositor answers at \"wayland-0\": run it inside a Wayland session, or set WAYLAND_DISPLAY to a "
       "running compositor's socket"},
      {{"Failed to create wl_display (No such file or directory)", WaylandFound, Fatal},
       {"", "wayland-1"},
       "no Wayland compositor answers at \"wayland-1\": run it inside a Wayland session, or set WAYLAND_DISPLAY to a "
       "running compositor's socket"},
      {{"Could not find the Qt platform plugin \"foo\" in \"\"", Fatal},
       {":0", ""},
       "Qt has no platform plugin \"foo\": set QT_QPA_PLATFORM to xcb or wayland, or unset it"},
      {{XcbFound, Fatal},
       {":0", ""},
       "Qt's platform plugin \"xcb\" could not be loaded: memory is short, or a library it needs is missing"},
      {{Fatal}, {":0", ""}, "the window system could not be started"},
  };
  for (const TCase& c : cases) EXPECT_EQ(PlatformFailure(c.Said, c.Setting), c.Sentence) << c.Said.join(" | ").toStdString();
}

TEST(PlatformStart, AThreadQtCannotStartIsNamedWithItsReason) {
  EXPECT_EQ(ThreadFailure("QThread::start: Thread creation error (Resource temporarily unavailable)"),
            "Qt could not start a thread (Resource temporarily unavailable): give the game more memory, or let it "
            "have more threads");
  EXPECT_EQ(ThreadFailure("QThread::start: Thread creation error"),
            "Qt could not start a thread (no reason given): give the game more memory, or let it have more threads");
}

// Loading the plugin loads the library as one of its own: the name loaded
// ahead is the one Qt will look for.
TEST(WorkAhead, QtsX11PlatformPluginLinksTheLibraryLoadedAhead) {
  const QString plugin = QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath)).filePath("platforms/libqxcb.so");
  void* loaded = dlopen(plugin.toLocal8Bit().constData(), RTLD_LAZY);
  ASSERT_NE(loaded, nullptr) << dlerror();
  void* library = dlopen(QtX11PlatformLibrary, RTLD_LAZY | RTLD_NOLOAD);
  EXPECT_NE(library, nullptr) << QtX11PlatformLibrary << " is not what " << plugin.toStdString() << " links";
  if (library) dlclose(library);
  dlclose(loaded);
}
}  // namespace
