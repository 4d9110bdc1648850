// SPDX-License-Identifier: MIT
// HardeningE2ETest.cpp: nothing from outside changes the game, it writes no
// file, starts no shell, shows no memory error, and ends cleanly when its
// window is closed at any moment.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "GameOnScreen.h"
#include "HomePage.h"

namespace {
class HardeningE2E : public TGameOnScreen {};

TEST_F(HardeningE2E, QtOptionsOnTheCommandLineChangeNothing) {
  // The pointer away from the window, so that it never takes the focus.
  X.Xdotool({"mousemove", "1270", "1010"});
  Start();
  ASSERT_TRUE(ShowsEventually("000000"));
  const QRect area(WindowPos, QSize(784, 564));
  const QImage plain = X.Screenshot(area);
  X.RequestClose(Window);
  ASSERT_EQ(X.WaitForExit(), 0);

  const auto styleSheet = X.Folder() / "red.qss";
  std::ofstream(styleSheet) << "* { background: red; color: red; font-size: 40px; }\n";
  Start({.Arguments = {"-stylesheet", styleSheet.string(), "-style", "windows", "-platformpluginpath", "/nonexistent",
                       "-qwindowgeometry", "300x200+0+0", "-reverse", "-platform", "offscreen", "--junk", "-x", "é"}});
  ASSERT_TRUE(ShowsEventually("000000"));
  EXPECT_EQ(WindowPos, area.topLeft());
  EXPECT_TRUE(X.Screenshot(area) == plain);
  ClickCircle(4);
  Key("2");
  EXPECT_TRUE(ShowsEventually("000200"));
}

// Started as a launcher does, with no session bus: only the opener is started,
// once for the one click on the credit line; no bus is autolaunched.
TEST_F(HardeningE2E, SessionUnderStraceWritesNoFileAndStartsOnlyTheOpener) {
  const auto log = X.Folder() / "strace.log";
  Start({.Wrapper = {"strace", "-f", "-qq", "-s", "256", "-e", "trace=open,openat,creat,execve,rename,mkdir,unlink", "-o",
                     log.string()},
         .Unset = {"DBUS_SESSION_BUS_ADDRESS"}});
  PlayEverything();
  ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(X.Folder() / "opened.txt"); }, "the opener to be started"));
  X.RequestClose(Window);
  ASSERT_EQ(X.WaitForExit(), 0);

  const std::string trace = ReadFile(log);
  const std::string stubLog = (X.Folder() / "opened.txt").string();
  int gameStarts = 0, openerStarts = 0;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    const bool succeeded = line.find(" = -1") == std::string::npos && line.find(" = ") != std::string::npos;
    const bool opens = line.find("open(") != std::string::npos || line.find("openat(") != std::string::npos ||
                       line.find("creat(") != std::string::npos;
    const bool forWriting = line.find("O_WRONLY") != std::string::npos || line.find("O_RDWR") != std::string::npos ||
                            line.find("O_CREAT") != std::string::npos;
    if (opens && forWriting && succeeded) {
      const std::size_t start = line.find('"') + 1;
      const std::string path = line.substr(start, line.find('"', start) - start);
      // The stub opener, a shell script of the test's, may write its own note.
      if (path != stubLog) {
        EXPECT_TRUE(path.starts_with("/dev/") || path.starts_with("/tmp/")) << line;
      }
    }
    // Every program started, or only tried along the path, counts.
    if (line.find("execve(") != std::string::npos) {
      if (line.find(std::string("execve(\"") + HEXLACE_BINARY + "\"") != std::string::npos)
        ++gameStarts;
      else if (line.find("/xdg-open\", [") != std::string::npos &&
               line.find("\"" + GamesHomePage() + "\"]") != std::string::npos)
        ++openerStarts;
      else
        ADD_FAILURE() << "started: " << line;
    }
    EXPECT_FALSE(succeeded && line.find("rename(") != std::string::npos) << line;
    EXPECT_FALSE(succeeded && line.find("mkdir(") != std::string::npos) << line;
  }
  EXPECT_EQ(gameStarts, 1);
  EXPECT_EQ(openerStarts, 1);
}

TEST_F(HardeningE2E, SessionUnderValgrindShowsNoMemoryError) {
  TXSession::Patience = std::chrono::seconds(300);
  const auto log = X.Folder() / "valgrind.log";
  Start({.Wrapper = {"valgrind", "--error-exitcode=99", "--leak-check=full", "--show-leak-kinds=definite",
             "--errors-for-leak-kinds=definite", "--suppressions=" HEXLACE_SOURCE_DIR "/tests/sanitizers/valgrind.supp",
             "--num-callers=40", "--child-silent-after-fork=yes", "--log-file=" + log.string()}});
  PlayEverything();
  X.RequestClose(Window);
  const int status = X.WaitForExit();
  const std::string report = ReadFile(log);
  EXPECT_EQ(status, 0) << report;
  EXPECT_NE(report.find("ERROR SUMMARY: 0 errors"), std::string::npos) << report;
  EXPECT_EQ(report.find("definitely lost: "), report.find("definitely lost: 0 bytes")) << report;
}

TEST_F(HardeningE2E, ClosingDuringAHintPauseEndsWithStatusZero) {
  Start();
  ASSERT_TRUE(ShowsEventually("000000"));
  ClickSolutionLine(1);
  ASSERT_TRUE(Eventually([&] { return Shown() != "000000"; }, "a hint over the empty board"));
  X.RequestClose(Window);
  EXPECT_EQ(X.WaitForExit(), 0);
}

// The open box disables the window, its close button included; once the box
// is closed, closing ends the game at once.
TEST_F(HardeningE2E, ACloseRequestWaitsUntilTheMessageBoxIsClosed) {
  Start();
  ASSERT_TRUE(ShowsEventually("000000"));
  ClickCircle(1);
  Key("1");
  ClickCircle(2);
  Key("2");
  std::vector<std::string> boxes;
  ASSERT_TRUE(Eventually([&] { return !(boxes = Boxes()).empty(); }, "a message box"));
  X.RequestClose(Window);
  ASSERT_TRUE(X.Ping(Window));  // so the game has handled the request

  EXPECT_EQ(Boxes(), boxes);
  EXPECT_EQ(X.FindWindows("^Hexlace Puzzle$"), std::vector<std::string>{Window});
  CloseTheBox();
  EXPECT_TRUE(Ringed(2));
  X.RequestClose(Window);
  EXPECT_EQ(X.WaitForExit(), 0);
}
}  // namespace
