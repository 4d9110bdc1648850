// SPDX-License-Identifier: MIT
// XSession.h: a real X server of the test's own (Xvfb) with the game's real
// binary on it, driven by real X input through xdotool and read back from the
// screen's pixels.
#pragma once

#include <QImage>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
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
  std::vector<std::string> Environment{};
  std::vector<std::string> Unset{};
  bool ErrorStreamClosed = false;
};

class TXSession {
 public:
  enum class TDesktop { Bare, WithWindowManager };
  explicit TXSession(TDesktop desktop = TDesktop::Bare, int screenDepth = 24);
  // What the game wrote to standard error is passed on to the test's.
  ~TXSession();

  // Starts the game and waits for its main window; returns its id.
  std::string StartGame(const TLaunch& launch = {});
  // Starts the game without waiting for anything.
  void SpawnGame(const TLaunch& launch);
  // What the game has written to standard error so far.
  std::string GameErrors() const;
  // Starts the game as a client of the Wayland compositor at socket; what
  // it shows is found on the screen, there being no X window of its own.
  void StartGameOnWayland(const std::string& socket);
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
  // game took to answer, or nothing when it did not answer within limit.
  // Since X keeps the order, the game has handled every earlier request
  // when it answers.
  std::optional<std::chrono::milliseconds> Ping(const std::string& window,
                                                std::chrono::milliseconds limit = std::chrono::seconds(5));
  // Asks the window to close, as a window manager's close button does.
  void RequestClose(const std::string& window);
  // Whether the game is still running; false once it has ended.
  bool GameRunning();
  // Waits for the game to end; returns its exit status (-1: killed by a signal).
  int WaitForExit();
  // Waits until done() holds, checking every 20 ms; false after Patience.
  static bool WaitUntil(const std::function<bool()>& done);
  // How long a wait may take: longer for a game slowed down by valgrind.
  static inline std::chrono::milliseconds Patience = std::chrono::seconds(15);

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
