// SPDX-License-Identifier: MIT
// XSession.h: a real X server of the test's own (Xvfb) with the game's real
// binary on it, driven by real X input through xdotool and read back from the
// screen's pixels.
#pragma once

#include <QImage>
#include <gtest/gtest.h>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The whole text of a file; empty where there is none.
std::string ReadFile(const std::filesystem::path& path);

// How the game is started: its command line, a wrapper such as valgrind,
// environment settings beside the session's or instead of them, and its
// standard error closed, as some launchers start programs.
struct TLaunch {
  std::vector<std::string> Arguments{};
  std::vector<std::string> Wrapper{};
  // Settings that replace the session's own: PATH among them, which else
  // starts with a stub opener that notes each address.
  std::vector<std::string> Environment{};
  std::vector<std::string> Unset{};
  bool ErrorStreamClosed = false;
};

// The X server's one screen: its size in pixels and its bits per pixel.
struct TXScreen {
  QSize Size{1280, 1024};
  int Depth = 24;
};

class TXSession {
 public:
  enum class TDesktop { Bare, WithWindowManager };
  explicit TXSession(TDesktop desktop = TDesktop::Bare, TXScreen screen = {});
  // What the game wrote to standard error is passed on to the test's.
  ~TXSession();

  // Starts the game and waits for its main window; returns its id.
  std::string StartGame(const TLaunch& launch = {});
  // Starts the game without waiting for anything.
  void SpawnGame(const TLaunch& launch);
  // What the game has written to standard error so far.
  std::string GameErrors() const;
  // Starts the game as a client of the Wayland compositor at socket, with
  // these settings too; what it shows is found on the screen, there being
  // no X window of its own.
  void StartGameOnWayland(const std::string& socket, const std::vector<std::string>& settings = {});
  // Starts a program that runs beside the game, such as a compositor, ended
  // with the session.
  void StartHelper(const std::vector<std::string>& command);
  // Runs xdotool with these arguments; returns what it printed.
  std::string Xdotool(const std::vector<std::string>& arguments);
  // Runs a program on this display, with HOME and XDG_RUNTIME_DIR of the
  // session's own; returns its exit status and what it printed.
  std::pair<int, std::string> Run(const std::vector<std::string>& command);
  // The windows whose name matches the pattern (case-insensitive).
  std::vector<std::string> FindWindows(const std::string& namePattern);
  // The screen, or the part of it in area (screen coordinates).
  QImage Screenshot(QRect area = QRect());
  // Where the window's client area begins on the screen.
  QPoint ClientOrigin(const std::string& window);
  // The sizes of the icon images the window carries for the desktop.
  std::vector<QSize> IconSizes(const std::string& window);
  // Sends the window manager's ping to the window; returns how long the
  // game took to answer, or nothing when it did not answer within Patience.
  // Since X keeps the order, the game has handled every earlier request
  // when it answers.
  std::optional<std::chrono::milliseconds> Ping(const std::string& window);
  // Asks the window to close, as a window manager's close button does.
  void RequestClose(const std::string& window);
  // Destroys the window as another X client may (xdotool's windowclose).
  void DestroyWindow(const std::string& window);
  // Takes the window off the screen and marks it iconic, as a window manager
  // iconifies a window.
  void Iconify(const std::string& window);
  // Whether the window is mapped, and its parents too.
  bool OnScreen(const std::string& window);
  // The names of the atoms in one of the window's properties, or its
  // numbers (format 32) as text; empty where it has none.
  std::vector<std::string> AtomProperty(const std::string& window, const std::string& property);
  std::vector<unsigned long> NumberProperty(const std::string& window, const std::string& property);
  // Whether the game is still running; false once it has ended.
  bool GameRunning();
  // The libraries mapped into the running game, each file once.
  std::set<std::string> GameLibraries() const;
  // Those of them that are a GL stack: Mesa's, and LLVM. (Qt's own libraries
  // link glvnd's EGL dispatcher, on X11 too; that is no GL stack.)
  std::set<std::string> GameGlStack() const;
  // Waits for the game to end; returns its exit status (-1: killed by a
  // signal, -2: still running after Patience).
  int WaitForExit();
  // Waits until done() holds, checking every 20 ms, for at most Patience. A
  // timeout's failure names what was awaited and, from seen(), what was
  // there instead.
  static testing::AssertionResult WaitUntil(const std::function<bool()>& done, const std::string& awaited,
                                            const std::function<std::string()>& seen = {});
  // How long a wait may take: ample for a sanitizer build on two loaded
  // cores; longer for a game slowed down by valgrind. Only a game that has
  // stopped answering takes it all.
  static inline std::chrono::milliseconds Patience = std::chrono::seconds(90);

  const std::filesystem::path& Folder() const { return TempFolder; }
  std::string DisplayName() const { return ":" + std::to_string(DisplayNumber); }

 private:
  std::filesystem::path TempFolder;
  int DisplayNumber = -1;
  int ServerPid = -1;
  int GamePid = -1;
  int WindowManagerPid = -1;
  int BackgroundLog = -1;
  long PingCount = 0;
  int ExitStatus = -2;  // of a game found ended by GameRunning  // what the server, window manager and helpers print
  std::vector<int> HelperPids;
  std::vector<std::string> Environment() const;
  std::string ErrorsPath() const { return (TempFolder / "game-stderr.txt").string(); }
  struct _XDisplay* Connection = nullptr;  // Xlib's headers clash with Qt's: kept out of here
};
