// SPDX-License-Identifier: MIT
// LaunchE2ETest.cpp: the game started the way launchers and unusual desktops
// start it: closed standard streams, screens it cannot serve, malformed
// scale factors. It either plays normally or ends at once with status 1 and
// a message; it never crashes or hangs.
#include <gtest/gtest.h>

#include <QUrl>
#include <filesystem>
#include <fstream>

#include "CommandLine.h"
#include "GameOnScreen.h"
#include "HomePage.h"

namespace {
class LaunchE2E : public TGameOnScreen {
 protected:
  LaunchE2E() : TGameOnScreen(TXSession::TDesktop::WithWindowManager) {}
};

// With standard error closed, Qt's first warning (here: no runtime folder)
// must not land in the X connection.
TEST_F(LaunchE2E, ClosedStandardErrorLeavesTheGamePlayable) {
  Start({.Unset = {"XDG_RUNTIME_DIR"}, .ErrorStreamClosed = true});
  PlayEverything();
  X.RequestClose(Window);
  EXPECT_EQ(X.WaitForExit(), 0);
}

struct TUnsaneScale {
  const char* Setting;
  const char* Warning;
};

// Malformed, or beyond what any screen needs: a window too small to see
// (1e-5), too large to have (50, 100: 5 GB of memory), or a flood of painter
// warnings (9999, a font resolution of 100000).
TEST_F(LaunchE2E, UnsaneScaleSettingsAreIgnoredWithAWarning) {
  const TUnsaneScale cases[] = {
      {"QT_SCALE_FACTOR=0", "Ignoring QT_SCALE_FACTOR=\"0\""},
      {"QT_SCALE_FACTOR=-2", "Ignoring QT_SCALE_FACTOR=\"-2\""},
      {"QT_SCALE_FACTOR=big", "Ignoring QT_SCALE_FACTOR=\"big\""},
      {"QT_SCALE_FACTOR=1e-5", "Ignoring QT_SCALE_FACTOR=\"1e-5\""},
      {"QT_SCALE_FACTOR=0.4", "Ignoring QT_SCALE_FACTOR=\"0.4\""},
      {"QT_SCALE_FACTOR=8.5", "Ignoring QT_SCALE_FACTOR=\"8.5\""},
      {"QT_SCALE_FACTOR=50", "Ignoring QT_SCALE_FACTOR=\"50\""},
      {"QT_SCALE_FACTOR=100", "Ignoring QT_SCALE_FACTOR=\"100\""},
      {"QT_SCREEN_SCALE_FACTORS=screen=0", "Ignoring QT_SCREEN_SCALE_FACTORS=\"screen=0\""},
      {"QT_SCREEN_SCALE_FACTORS=1;-1", "Ignoring QT_SCREEN_SCALE_FACTORS=\"1;-1\""},
      {"QT_SCREEN_SCALE_FACTORS=9999", "Ignoring QT_SCREEN_SCALE_FACTORS=\"9999\""},
      {"QT_FONT_DPI=100000", "Ignoring QT_FONT_DPI=\"100000\""},
      {"QT_FONT_DPI=20", "Ignoring QT_FONT_DPI=\"20\""},
      {"QT_FONT_DPI=96dpi", "Ignoring QT_FONT_DPI=\"96dpi\""},
  };
  for (const TUnsaneScale& c : cases) {
    SCOPED_TRACE(c.Setting);
    Start({.Environment = {c.Setting}});
    const std::string geometry = X.Xdotool({"getwindowgeometry", Window});
    EXPECT_NE(geometry.find("Geometry: 784x564"), std::string::npos) << geometry;
    PlaysAndCloses();
    EXPECT_NE(X.GameErrors().find(c.Warning), std::string::npos) << X.GameErrors();
    EXPECT_EQ(X.GameErrors().find("QPainter"), std::string::npos) << X.GameErrors();
  }
}

// --help and --version answer and end at once, with no display needed; the
// first of them on the command line is the one answered.
TEST_F(LaunchE2E, HelpAndVersionPrintAndExitWithoutADisplay) {
  std::ifstream changelog(HEXLACE_SOURCE_DIR "/debian/changelog");
  std::string head;
  std::getline(changelog, head);
  const std::string version = head.substr(head.find('(') + 1, head.find(')') - head.find('(') - 1);
  const std::string page = HomePageFor(WebHomePage, std::filesystem::path(HEXLACE_BINARY).parent_path().string());
  const std::string usage = Usage(page), versionLine = "hexlace " + version + "\n";
  ASSERT_TRUE(usage.starts_with("Usage: hexlace [--help | --version]\n"));
  ASSERT_NE(usage.find("\nHome page: " + page + "\n"), std::string::npos);
  if (std::string(WebHomePage).empty()) {
    EXPECT_TRUE(std::filesystem::exists(QUrl(QString::fromStdString(page)).toLocalFile().toStdString())) << page;
  }
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--help"}, usage},
      {{"--version"}, versionLine},
      {{"-x", "--version", "--help"}, versionLine},
      {{"--help", "--version"}, usage},
  };
  for (const auto& [arguments, expected] : cases) {
    std::vector<std::string> command = {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", HEXLACE_BINARY};
    command.insert(command.end(), arguments.begin(), arguments.end());
    SCOPED_TRACE(command.back());
    EXPECT_EQ(X.Run(command), std::make_pair(0, expected));
  }
}

// A window system that cannot be had: one sentence that says what is missing
// and how to give it, status 1, and nothing of Qt's about reinstalling.
TEST_F(LaunchE2E, WithoutADisplayTheGameSaysWhatIsMissingInOneSentence) {
  struct TCase {
    TLaunch Launch;
    std::string Sentence;
  };
  const std::string noDisplay = "hexlace: no display: run it inside a desktop session, or set DISPLAY or WAYLAND_DISPLAY\n";
  const TCase cases[] = {
      {{.Unset = {"DISPLAY"}}, noDisplay},
      {{.Environment = {"DISPLAY=:999"}, .Unset = {"DISPLAY"}},
       "hexlace: cannot connect to the X display \":999\": run it inside a desktop session, or set DISPLAY to a "
       "display that is running\n"},
      {{.Environment = {"QT_QPA_PLATFORM=wayland"}},
       "hexlace: no Wayland compositor answers at \"wayland-0\": run it inside a Wayland session, or set "
       "WAYLAND_DISPLAY to a running compositor's socket\n"},
      {{.Environment = {"QT_QPA_PLATFORM=wayland"}, .Unset = {"DISPLAY"}}, noDisplay},
      {{.Environment = {"QT_QPA_PLATFORM=nonesuch"}},
       "hexlace: Qt has no platform plugin \"nonesuch\": set QT_QPA_PLATFORM to xcb or wayland, or unset it\n"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Sentence);
    const std::size_t before = X.GameErrors().size();
    X.SpawnGame(c.Launch);
    EXPECT_EQ(X.WaitForExit(), 1);
    EXPECT_EQ(X.GameErrors().substr(before), c.Sentence);
  }
}

// A limit on open files that may be raised is raised; one that may not
// ends the game with a sentence, where GLib would abort it.
TEST_F(LaunchE2E, UnderALimitOnOpenFilesTheGameRaisesItOrSaysSo) {
  X.SpawnGame({.Wrapper = {"prlimit", "--nofile=10", "--"}});
  EXPECT_EQ(X.WaitForExit(), 1);
  EXPECT_EQ(X.GameErrors(), "hexlace: it may open only 10 files at once and needs 64: raise the limit (ulimit -n)\n");
  Start({.Wrapper = {"prlimit", "--nofile=10:4096", "--"}});
  PlaysAndCloses();
}

// Under a limit on its memory the game either plays or ends at once with
// status 1 and a sentence; it never aborts and never hangs. The limits run
// from too little to load Qt's platform to enough for the whole game.
TEST_F(LaunchE2E, UnderAMemoryLimitTheGameEndsWithASentenceOrPlays) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer reserves more address space than any of these limits";
#endif
  int sentences = 0, played = 0;
  for (int megabytes = 60; megabytes <= 300; megabytes += 20) {
    SCOPED_TRACE(std::to_string(megabytes) + " MB");
    const std::size_t before = X.GameErrors().size();
    X.SpawnGame({.Wrapper = {"prlimit", "--as=" + std::to_string(megabytes << 20), "--"}});
    std::vector<std::string> windows;
    ASSERT_TRUE(TXSession::WaitUntil(
        [&] { return !X.GameRunning() || !(windows = X.FindWindows("^Hexlace Puzzle$")).empty(); },
        "the game's window or its end", [&] { return X.GameErrors().substr(before); }));
    bool boardShown = false;
    if (!windows.empty()) {
      Window = windows.front();
      WindowPos = X.ClientOrigin(Window);
      BoardPos = WindowPos + QPoint(24, 56);
      ASSERT_TRUE(Eventually([&] { return (boardShown = Shown() == "000000") || !X.GameRunning(); },
                             "the empty board or the game's end"));
      X.RequestClose(Window);
    }
    const int status = X.WaitForExit();
    const std::string errors = X.GameErrors().substr(before);
    if (status == 0 && boardShown) {
      ++played;
      continue;
    }
    // Too little even for the dynamic loader: the game never started.
    if (status == 127 && errors.find("error while loading shared libraries") != std::string::npos) continue;
    EXPECT_EQ(status, 1) << errors;
    const std::size_t last = errors.rfind('\n', errors.size() - 2);
    const std::string lastLine = errors.substr(last == std::string::npos ? 0 : last + 1);
    EXPECT_TRUE(lastLine.starts_with("hexlace: ")) << errors;
    EXPECT_EQ(errors.find("Reinstalling"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("terminate called"), std::string::npos) << errors;
    ++sentences;
  }
  EXPECT_GT(sentences, 0) << "no limit was tight enough";
  EXPECT_GT(played, 0) << "no limit was loose enough";
}

TEST(LaunchOnAnEightBitScreen, EndsAtOnceWithStatusOneAndSaysWhy) {
  TXSession x(TXSession::TDesktop::Bare, {.Depth = 8});
  x.SpawnGame({});
  EXPECT_EQ(x.WaitForExit(), 1);
  EXPECT_NE(x.GameErrors().find("hexlace: the screen has 8 bits per pixel; the game needs at least 16"),
            std::string::npos)
      << x.GameErrors();
}
}  // namespace
