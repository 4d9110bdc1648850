// SPDX-License-Identifier: MIT
// XSession.cpp: processes are started with fork and exec, never through a
// shell; the X server reports its display number through -displayfd.
#include "XSession.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

// Last, after every Qt header: Xlib defines macros such as Status and None.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#ifndef HEXLACE_BINARY
#error "HEXLACE_BINARY must name the game's binary"
#endif

namespace {
// Ends a child with SIGTERM and reaps it. The X server can take the signal
// just before it goes to sleep and then sleep on until its next timer, ten
// minutes later; so the signal goes again each second until the child ends.
void Terminate(int pid) {
  // glibc 2.36 declares pidfd_open for C only.
  const int ended = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  // A pidfd becomes readable when its process ends, which lets poll wait for the child with a
  // timeout; waitpid has none.
  pollfd end{ended, POLLIN, 0};
  // poll gives 0 only when the second runs out, so only then does the signal go again. Until the
  // waitpid below, the ended child keeps its pid, so a repeated signal cannot reach another
  // process. Without a pidfd the signal goes once and waitpid does all the waiting.
  do kill(pid, SIGTERM);
  while (ended >= 0 && poll(&end, 1, 1000) == 0);
  if (ended >= 0) close(ended);
  waitpid(pid, nullptr, 0);
}

// Standard output to outputFd and standard error to errorFd where given;
// errorFd -2 closes standard error.
int Spawn(const std::vector<std::string>& command, const std::vector<std::string>& environment, int outputFd,
          int keepFd = -1, int errorFd = -1) {
  // The parent gets the pid at once, whether or not the command can be run: a failed exec shows
  // only later, as exit status 127.
  const int pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    // The redirections come before the loop below, which closes the original descriptors.
    if (outputFd >= 0) dup2(outputFd, STDOUT_FILENO);
    if (errorFd >= 0) dup2(errorFd, STDERR_FILENO);
    // A child that kept a copy of a pipe's write end would hold off the end of file that ReadAll
    // waits for. keepFd spares the one descriptor that the command is told about by number.
    for (int fd = 3; fd < 256; ++fd)
      if (fd != keepFd) close(fd);
    if (errorFd == -2) close(STDERR_FILENO);
    // The pointers borrow the strings of command and environment, which the forked child has as
    // its own copy until exec replaces it. Both arrays must end with a null pointer.
    std::vector<char*> argv, envp;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    // Looks the program up along the test's own PATH, not the one in envp; that one serves only
    // the program once it runs. It returns only on failure, and _exit then leaves without running
    // the exit handlers or flushing the buffers copied from the test.
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  return pid;
}

// A log of the session's own for a background program: one that inherited the
// test's output would keep ctest waiting after a crashed test, for ever.
int OpenLog(const std::filesystem::path& path) { return open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600); }

// Reads until every copy of the write end is closed, so callers must close their own copy first or
// wait for ever. A read error also ends it, with the text so far.
std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  return text;
}

// Empty lines are dropped, so empty output gives an empty list and callers can test it with
// empty().
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}
}  // namespace

TXSession::TXSession(TDesktop desktop, TXScreen screen) {
  // Under the working folder, not /tmp, so that HOME lies outside /tmp too.
  std::string pattern = (std::filesystem::current_path() / "e2e-session-XXXXXX").string();
  // mkdtemp writes the folder's final name over the X's, so it needs the string's own writable
  // buffer.
  TempFolder = mkdtemp(pattern.data());
  std::filesystem::create_directories(TempFolder / "home");
  std::filesystem::create_directories(TempFolder / "runtime");
  // Programs expect XDG_RUNTIME_DIR to be open to its owner alone.
  std::filesystem::permissions(TempFolder / "runtime", std::filesystem::perms::owner_all);
  int pipeFds[2];
  if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
  BackgroundLog = OpenLog(TempFolder / "background.log");
  // The pipe's write end keeps its number in the child, so the same number serves as argument and
  // as keepFd. A screen of 1280 by 800 at depth 24 is passed as 1280x800x24. With -noreset the
  // server keeps its state when its last client leaves.
  ServerPid = Spawn({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0",
                     std::to_string(screen.Size.width()) + "x" + std::to_string(screen.Size.height()) + "x" +
                         std::to_string(screen.Depth),
                     "-nolisten", "tcp", "-noreset"},
                    {"PATH=/usr/bin:/bin"}, BackgroundLog, pipeFds[1], BackgroundLog);
  close(pipeFds[1]);
  // Blocks until the server has written its number and closed the pipe, or has ended; in the
  // second case the text is empty.
  const std::string number = ReadAll(pipeFds[0]);
  close(pipeFds[0]);
  if (number.empty()) throw std::runtime_error("Xvfb did not start");
  DisplayNumber = std::stoi(number);
  Connection = XOpenDisplay(DisplayName().c_str());
  if (!Connection) throw std::runtime_error("cannot open " + DisplayName());
  // A request to a window that the game has just taken away fails; the test
  // sees that from the game's state, so the failure must not end the test.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  if (desktop == TDesktop::WithWindowManager) {
    std::filesystem::create_directories(TempFolder / "wm-home");
    // openbox gets a HOME apart from the game's, so neither finds the other's files there.
    WindowManagerPid = Spawn({"openbox", "--sm-disable"},
                             {"DISPLAY=" + DisplayName(), "PATH=/usr/bin:/bin", "HOME=" + (TempFolder / "wm-home").string(),
                              "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (TempFolder / "no-bus").string()},
                             BackgroundLog, -1, BackgroundLog);
    // A window manager announces itself on the root window when it is ready.
    const Atom check = XInternAtom(Connection, "_NET_SUPPORTING_WM_CHECK", False);
    // The property holds one window id: count is 0 while it is missing and 1 once it is set.
    const testing::AssertionResult ready = WaitUntil([&] {
      Atom type;
      int format;
      unsigned long count, after;
      unsigned char* data = nullptr;
      XGetWindowProperty(Connection, DefaultRootWindow(Connection), check, 0, 1, False, AnyPropertyType, &type, &format,
                         &count, &after, &data);
      if (data) XFree(data);
      return count == 1;
    }, "the window manager to announce itself");
    if (!ready) throw std::runtime_error(ready.message());
  }
}

// The order matters: the clients end before the server they are connected to, and the test's own
// connection closes before it too, because Xlib ends the whole process when it finds its server
// gone.
TXSession::~TXSession() {
  if (GamePid > 0) {
    // SIGKILL cannot be caught, so the wait that follows is not held up by a hung game. A game
    // already reaped has left GamePid at -1 and is skipped.
    kill(GamePid, SIGKILL);
    waitpid(GamePid, nullptr, 0);
  }
  for (int pid : HelperPids) Terminate(pid);
  if (WindowManagerPid > 0) Terminate(WindowManagerPid);
  if (Connection) XCloseDisplay(Connection);
  Terminate(ServerPid);
  // The game's error output lies in TempFolder, so it must be read before the folder goes.
  std::fputs(GameErrors().c_str(), stderr);
  close(BackgroundLog);
  std::filesystem::remove_all(TempFolder);
}

// Spawn hands this list over as the whole environment, so nothing else of the test's own reaches a
// child. PATH is absent because each caller adds the one it needs.
std::vector<std::string> TXSession::Environment() const {
  // No session bus: without one, D-Bus would start a daemon of its own for
  // the display, which outlives the game.
  std::vector<std::string> environment = {"DISPLAY=" + DisplayName(), "HOME=" + (TempFolder / "home").string(),
                                          "XDG_RUNTIME_DIR=" + (TempFolder / "runtime").string(),
                                          "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (TempFolder / "no-bus").string()};
  // A sanitizer build's settings reach the game too.
  for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
    if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
  return environment;
}

void TXSession::SpawnGame(const TLaunch& launch) {
  // A stub opener first on the path notes each address handed to it.
  const auto bin = TempFolder / "bin";
  std::filesystem::create_directories(bin);
  const auto opener = bin / "xdg-open";
  // printf repeats its format for each argument, so each one becomes a line of opened.txt. The
  // temporary stream closes at the end of the statement, so the script is complete before the game
  // can run it.
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"" << (TempFolder / "opened.txt").string() << "\"\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
  std::vector<std::string> environment = Environment();
  environment.push_back("PATH=" + bin.string() + ":" + path);
  // Names to drop from the basic settings: those to unset and those given anew, so that HOME=/x
  // first removes the old HOME and the game does not find two.
  std::vector<std::string> replaced = launch.Unset;
  for (const std::string& setting : launch.Environment) replaced.push_back(setting.substr(0, setting.find('=')));
  // The equals sign is part of the match, so dropping HOME leaves a name such as HOME_DIR alone.
  for (const std::string& name : replaced)
    std::erase_if(environment, [&](const std::string& e) { return e.starts_with(name + "="); });
  environment.insert(environment.end(), launch.Environment.begin(), launch.Environment.end());
  // A wrapper, if given, becomes the program that is started, with the game and its arguments as
  // its own arguments; GamePid is then the pid of the wrapper's process.
  std::vector<std::string> command = launch.Wrapper;
  command.push_back(HEXLACE_BINARY);
  command.insert(command.end(), launch.Arguments.begin(), launch.Arguments.end());
  // Opened for appending, so a second launch in the same session adds to the first one's errors.
  // The child has its own copy, and the parent closes this one after the start.
  const int errors = open(ErrorsPath().c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  GamePid = Spawn(command, environment, -1, -1, launch.ErrorStreamClosed ? -2 : errors);
  close(errors);
}

// A file that does not exist reads as empty text, so GameErrors can be called before the game has
// started.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string TXSession::GameErrors() const { return ReadFile(ErrorsPath()); }

std::string TXSession::StartGame(const TLaunch& launch) {
  SpawnGame(launch);
  std::vector<std::string> found;
  // Also stops when the game has ended, so a crash at the start is reported at once and not after
  // the full wait. An empty list then tells that case from a window found.
  const testing::AssertionResult shown = WaitUntil(
      [&] { return !(found = FindWindows("^Hexlace Puzzle$")).empty() || !GameRunning(); }, "the game's window",
      [&] { return "standard error: " + GameErrors(); });
  if (!shown) throw std::runtime_error(shown.message());
  if (found.empty())
    throw std::runtime_error("the game ended with status " + std::to_string(ExitStatus) +
                             " before its window showed; standard error: " + GameErrors());
  return found.front();
}

// Returns as soon as the process is started, without waiting for a window as StartGame does. The
// caller's settings come last.
void TXSession::StartGameOnWayland(const std::string& socket, const std::vector<std::string>& settings) {
  std::vector<std::string> environment = {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=" + socket};
  environment.insert(environment.end(), settings.begin(), settings.end());
  SpawnGame({.Environment = environment});
}

// The pid is kept so that the destructor can end the helper; nothing here waits for it.
void TXSession::StartHelper(const std::vector<std::string>& command) {
  std::vector<std::string> environment = Environment();
  environment.push_back("PATH=/usr/bin:/bin");
  HelperPids.push_back(Spawn(command, environment, BackgroundLog, -1, BackgroundLog));
}

// The exit status is dropped: a search without a match shows as empty output.
std::string TXSession::Xdotool(const std::vector<std::string>& arguments) {
  std::vector<std::string> command = {"xdotool"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return Run(command).second;
}

// Gives the exit status and the standard output; the status is -1 if a signal ended the command
// and 127 if it could not be run.
std::pair<int, std::string> TXSession::Run(const std::vector<std::string>& command) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
  std::vector<std::string> environment = Environment();
  environment.push_back("PATH=/usr/bin:/bin");
  const int pid = Spawn(command, environment, pipeFds[1]);
  close(pipeFds[1]);
  // Read before waiting: a command that filled the pipe would block, and a waitpid placed first
  // would never return.
  const std::string output = ReadAll(pipeFds[0]);
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// The pattern is a regular expression, and hidden windows are left out. Each result is a window id
// in decimal, which the other methods turn back into a number with std::stoul.
std::vector<std::string> TXSession::FindWindows(const std::string& namePattern) {
  return Lines(Xdotool({"search", "--onlyvisible", "--name", namePattern}));
}

QImage TXSession::Screenshot(QRect area) {
  const Window root = DefaultRootWindow(Connection);
  // A null area stands for the whole screen.
  if (area.isNull()) {
    XWindowAttributes attributes;
    XGetWindowAttributes(Connection, root, &attributes);
    area = QRect(0, 0, attributes.width, attributes.height);
  }
  XImage* image = XGetImage(Connection, root, area.x(), area.y(), static_cast<unsigned>(area.width()),
                            static_cast<unsigned>(area.height()), AllPlanes, ZPixmap);
  QImage shot(area.size(), QImage::Format_RGB32);
  // Format_RGB32 wants the top byte set: at depth 24, a pixel read as 0x336699 is stored as
  // 0xff336699.
  for (int y = 0; y < area.height(); ++y)
    for (int x = 0; x < area.width(); ++x) shot.setPixel(x, y, static_cast<QRgb>(XGetPixel(image, x, y)) | 0xff000000u);
  XDestroyImage(image);
  return shot;
}

// Translates the window's own corner, 0,0, to the root, so the result leaves out any frame a
// window manager has put around it.
QPoint TXSession::ClientOrigin(const std::string& window) {
  int x = 0, y = 0;
  Window child;
  XTranslateCoordinates(Connection, std::stoul(window), DefaultRootWindow(Connection), 0, 0, &x, &y, &child);
  return {x, y};
}

std::vector<QSize> TXSession::IconSizes(const std::string& window) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  XGetWindowProperty(Connection, std::stoul(window), XInternAtom(Connection, "_NET_WM_ICON", False), 0, 1 << 20, False,
                     AnyPropertyType, &type, &format, &count, &after, &data);
  std::vector<QSize> sizes;
  // Width, height, then the pixels, for each image; format 32 comes as longs.
  const auto* values = reinterpret_cast<const unsigned long*>(data);
  // Steps from one image's header to the next: a 16 by 16 icon takes 2 + 256 = 258 items, so the
  // next width is at 258. The test on i + 1 makes sure that both numbers of a header are there; a
  // missing property has count 0 and gives no sizes.
  for (unsigned long i = 0; i + 1 < count; i += 2 + values[i] * values[i + 1])
    sizes.emplace_back(static_cast<int>(values[i]), static_cast<int>(values[i + 1]));
  if (data) XFree(data);
  return sizes;
}

// Gives the time to the game's answer, or nothing once Patience runs out. The server handles one
// connection's requests in order, so the ping reaches the game after the events that earlier calls
// here caused.
std::optional<std::chrono::milliseconds> TXSession::Ping(const std::string& window) {
  const Window root = DefaultRootWindow(Connection);
  const Atom protocols = XInternAtom(Connection, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(Connection, "_NET_WM_PING", False);
  // The game answers on the root window, to those watching its structure.
  XSelectInput(Connection, root, StructureNotifyMask);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = std::stoul(window);
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(ping);
  // The count goes where the protocol has a timestamp, and the game sends it back. A late answer
  // to ping 2 is thus not taken for the answer to ping 3.
  event.xclient.data.l[1] = ++PingCount;
  event.xclient.data.l[2] = static_cast<long>(event.xclient.window);
  const auto sent = std::chrono::steady_clock::now();
  // With an empty event mask the event goes to the client that created the window, which is the
  // game.
  XSendEvent(Connection, event.xclient.window, False, NoEventMask, &event);
  XFlush(Connection);
  while (std::chrono::steady_clock::now() - sent < Patience) {
    // XNextEvent blocks on an empty queue, so it is called only while events are pending;
    // otherwise the time limit could not take effect. Other events are read and dropped.
    while (XPending(Connection) > 0) {
      XEvent answer;
      XNextEvent(Connection, &answer);
      if (answer.type == ClientMessage && answer.xclient.message_type == protocols &&
          static_cast<Atom>(answer.xclient.data.l[0]) == ping && answer.xclient.data.l[1] == PingCount)
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return std::nullopt;
}

// Sends the message a window manager sends for its close button. The game decides what to do with
// it, so callers still have to wait for the outcome.
void TXSession::RequestClose(const std::string& window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = std::stoul(window);
  event.xclient.message_type = XInternAtom(Connection, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(Connection, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(Connection, event.xclient.window, False, NoEventMask, &event);
  XFlush(Connection);
}

// Unlike RequestClose, this leaves the game no choice: the server removes the window with its
// children, and the game learns of it afterwards.
void TXSession::DestroyWindow(const std::string& window) {
  XDestroyWindow(Connection, std::stoul(window));
  XFlush(Connection);
}

// Does by hand what a window manager does to iconify: it unmaps the window and records the iconic
// state in WM_STATE. It touches this window alone.
void TXSession::Iconify(const std::string& window) {
  const Window id = std::stoul(window);
  XUnmapWindow(Connection, id);
  const Atom state = XInternAtom(Connection, "WM_STATE", False);
  // Xlib takes items of format 32 as longs, whatever the size of a long. The second item is the
  // icon window, here none.
  const long iconic[2] = {IconicState, 0};
  XChangeProperty(Connection, id, state, state, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(iconic), 2);
  XFlush(Connection);
}

bool TXSession::OnScreen(const std::string& window) {
  XWindowAttributes attributes{};
  // IsViewable requires every ancestor to be mapped too, so a window inside a hidden frame counts
  // as off screen. For a destroyed window the call returns 0, and the answer is false.
  return XGetWindowAttributes(Connection, std::stoul(window), &attributes) != 0 && attributes.map_state == IsViewable;
}

namespace {
// A property's items of 32 bits each, which Xlib hands out as longs.
std::vector<unsigned long> Items(Display* connection, Window window, const char* property) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  XGetWindowProperty(connection, window, XInternAtom(connection, property, False), 0, 1024, False, AnyPropertyType,
                     &type, &format, &count, &after, &data);
  std::vector<unsigned long> items;
  // A missing property leaves data null, and one of another format is not read as longs; both give
  // an empty list.
  if (data && format == 32) {
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    items.assign(values, values + count);
  }
  if (data) XFree(data);
  return items;
}
}  // namespace

// Keeps the property's order, so the first name is the preferred one where order means preference.
// An atom without a name yields an empty string, which keeps the positions aligned.
std::vector<std::string> TXSession::AtomProperty(const std::string& window, const std::string& property) {
  std::vector<std::string> names;
  for (unsigned long atom : Items(Connection, std::stoul(window), property.c_str())) {
    char* name = XGetAtomName(Connection, atom);
    names.emplace_back(name ? name : "");
    if (name) XFree(name);
  }
  return names;
}

std::vector<unsigned long> TXSession::NumberProperty(const std::string& window, const std::string& property) {
  return Items(Connection, std::stoul(window), property.c_str());
}

std::set<std::string> TXSession::GameLibraries() const {
  std::ifstream maps("/proc/" + std::to_string(GamePid) + "/maps");
  std::set<std::string> libraries;
  for (std::string line; std::getline(maps, line);) {
    // The path is the part of the line from its first slash on. A library is mapped in several
    // pieces, one line each, and the set merges them.
    const std::size_t path = line.find('/');
    if (path != std::string::npos && line.find(".so", path) != std::string::npos) libraries.insert(line.substr(path));
  }
  return libraries;
}

std::set<std::string> TXSession::GameGlStack() const {
  std::set<std::string> stack;
  for (const std::string& library : GameLibraries())
    for (const char* part : {"libEGL_mesa", "_dri.so", "libLLVM", "libgallium", "libglapi", "libgbm"})
      if (library.find(part) != std::string::npos) stack.insert(library);
  return stack;
}

// Asking also reaps: once the game has ended, this stores its status and sets GamePid to -1, so
// that no later call waits for or signals a pid that may belong to another process.
bool TXSession::GameRunning() {
  int status = 0;
  if (GamePid <= 0) return false;
  if (waitpid(GamePid, &status, WNOHANG) != GamePid) return true;
  GamePid = -1;
  ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return false;
}

// Gives the game's exit status, -1 if a signal ended it, or -2 if it is still running when the
// wait runs out. If GameRunning has already reaped the game, the status stored there is returned.
int TXSession::WaitForExit() {
  if (GamePid <= 0) return ExitStatus;
  int status = 0;
  const bool ended = WaitUntil([&] { return waitpid(GamePid, &status, WNOHANG) == GamePid; }, "the game to end");
  if (!ended) return -2;
  GamePid = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

testing::AssertionResult TXSession::WaitUntil(const std::function<bool()>& done, const std::string& awaited,
                                              const std::function<std::string()>& seen) {
  const auto start = std::chrono::steady_clock::now();
  // The condition is tested before the clock, so one that already holds returns at once. It runs
  // again every 20 ms until it first holds, and never after that, so it may have effects such as
  // reaping a child; seen is called only on failure.
  while (!done()) {
    if (std::chrono::steady_clock::now() - start > Patience)
      return testing::AssertionFailure() << "waited " << std::chrono::duration_cast<std::chrono::seconds>(Patience).count()
                                         << " s for " << awaited << (seen ? "; instead: " + seen() : std::string());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return testing::AssertionSuccess();
}
