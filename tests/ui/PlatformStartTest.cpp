// SPDX-License-Identifier: MIT
// PlatformStartTest.cpp: the sentence the game ends with where Qt cannot
// start, from what Qt said as it tried, and the libraries the start-up loads
// ahead of Qt, which must be the ones that Qt and glvnd still load.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QLibraryInfo>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "PlatformStart.h"
#include "WorkAhead.h"

namespace {
// Checks the sentences made from Qt's messages when a start fails, then the names and files of the
// libraries loaded ahead. PlatformFailure takes the messages together with the display settings,
// while ThreadFailure needs one message alone. The library tests read the Qt plugins, the glvnd
// vendor file and the Mesa drivers of the machine they run on, so their result depends on what is
// installed there. Only the last test makes its own driver folder.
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
  // Each case gives the messages in the order Qt said them, then the X and Wayland settings.
  // Failures of both window systems with neither set give the general sentence about no display. A
  // Wayland failure with an empty Wayland setting names "wayland-0", the default socket. A plugin
  // that was found, with no word of a failed connection, counts as one that could not be loaded,
  // and the fatal message alone names no cause.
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
  // The reason in brackets is carried over as Qt gave it; the message below has none, and the
  // sentence says so.
  EXPECT_EQ(ThreadFailure("QThread::start: Thread creation error (Resource temporarily unavailable)"),
            "Qt could not start a thread (Resource temporarily unavailable): give the game more memory, or let it "
            "have more threads");
  EXPECT_EQ(ThreadFailure("QThread::start: Thread creation error"),
            "Qt could not start a thread (no reason given): give the game more memory, or let it have more threads");
}

// Loading each plugin loads the library as one of its own: the name loaded
// ahead is the one Qt will look for.
TEST(WorkAhead, QtsPluginsLinkTheLibrariesLoadedAhead) {
  const struct {
    const char* Plugin;
    const char* Library;
  } cases[] = {{"platforms/libqxcb.so", QtX11PlatformLibrary},
               {"platforms/libqwayland-generic.so", QtWaylandPlatformLibrary},
               {"wayland-graphics-integration-client/libqt-plugin-wayland-egl.so", QtWaylandEglLibrary}};
  for (const auto& c : cases) {
    const QString plugin = QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath)).filePath(c.Plugin);
    void* loaded = dlopen(plugin.toLocal8Bit().constData(), RTLD_LAZY);
    ASSERT_NE(loaded, nullptr) << dlerror();
    // RTLD_NOLOAD loads nothing: it gives a handle only if the library is already in the process
    // under this name. Without the flag, any installed library would pass, whether or not the
    // plugin links it.
    void* library = dlopen(c.Library, RTLD_LAZY | RTLD_NOLOAD);
    EXPECT_NE(library, nullptr) << c.Library << " is not what " << plugin.toStdString() << " links";
    // A handle got with RTLD_NOLOAD still counts as a reference, so it is given back like the
    // plugin's own.
    if (library) dlclose(library);
    dlclose(loaded);
  }
}

// glvnd loads the library that its vendor file names, and Debian's Mesa
// drivers are one file, so the start-up loads them ahead here.
TEST(WorkAhead, GlvndNamesMesasEglLibraryAndTheDriversAreOneFile) {
  std::ifstream vendor("/usr/share/glvnd/egl_vendor.d/50_mesa.json");
  ASSERT_TRUE(vendor) << "no Mesa vendor file for glvnd";
  std::stringstream text;
  text << vendor.rdbuf();
  // The quotes are part of the search, so a longer file name that merely contains this one does
  // not match.
  EXPECT_NE(text.str().find('"' + std::string(MesaEglLibrary) + '"'), std::string::npos) << text.str();
  EXPECT_TRUE(OneDriverFile(MesaDriverFolder)) << MesaDriverFolder << " holds drivers that are not one file, or none";
}

TEST(WorkAhead, TheDriverIsLoadedAheadOnlyWhereEveryDriverIsOneFile) {
  namespace fs = std::filesystem;
  // The process number keeps test runs at the same time out of each other's folder.
  const fs::path folder = fs::path(testing::TempDir()) / ("drivers-" + std::to_string(getpid()));
  const auto write = [&](const char* name, const char* text) { std::ofstream(folder / name) << text; };
  const struct {
    const char* Name;
    std::function<void()> Fill;
    bool One;
  } cases[] = {
      {"an empty folder", [] {}, false},
      {"one driver", [&] { write("swrast_dri.so", "driver"); }, true},
      {"links to one file, and another kind of file",
       [&] {
         write("swrast_dri.so", "driver");
         // Hard links are further names of the same file, so three driver names here still make
         // one driver. The file drirc has other contents but no driver's name, and must not count
         // as a second one.
         fs::create_hard_link(folder / "swrast_dri.so", folder / "iris_dri.so");
         fs::create_hard_link(folder / "swrast_dri.so", folder / "radeonsi_dri.so");
         write("drirc", "other");
       },
       true},
      {"two files", [&] {
         write("swrast_dri.so", "driver");
         write("iris_dri.so", "another driver");
       },
       false},
  };
  for (const auto& c : cases) {
    // Each case starts from an empty folder: a driver left by the case before would change the
    // answer, and making a hard link fails where the name already exists. Removing a folder that
    // is not there is no error, so the first case passes here too.
    fs::remove_all(folder);
    fs::create_directories(folder);
    c.Fill();
    const auto one = OneDriverFile(folder);
    EXPECT_EQ(one.has_value(), c.One) << c.Name;
    if (one) {
      // Where several names lead to one file, any of them will do, so only the ending is checked.
      EXPECT_TRUE(one->filename().string().ends_with("_dri.so")) << c.Name << ": " << *one;
    }
  }
  fs::remove_all(folder);
  // The folder has just been removed: the answer must be none, as for an empty folder, and not an
  // exception.
  EXPECT_FALSE(OneDriverFile(folder)) << "a folder that is not there";
}
}  // namespace
