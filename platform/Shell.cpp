// SPDX-License-Identifier: MIT
// Shell.cpp: the opener is started directly, with the address as its one
// argument: no shell, and no command line built from text. Its end is
// watched through the kernel's process descriptor, so nothing waits for it;
// and it is never stopped, since a browser it started must outlive the game.
#include "Shell.h"

#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

#include "Application.h"

extern char** environ;

namespace {
constexpr const char* Opener = "xdg-open";

// The opener's process id, or -1 when it cannot be started (not on the
// path, not executable). It starts with the signal handling a program
// expects, whatever the game's threads have changed.
pid_t StartOpener(const std::string& url) {
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signalSet;
  sigemptyset(&signalSet);
  posix_spawnattr_setsigmask(&attributes, &signalSet);
  sigfillset(&signalSet);
  posix_spawnattr_setsigdefault(&attributes, &signalSet);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  std::string name = Opener, address = url;
  char* arguments[] = {name.data(), address.data(), nullptr};
  pid_t opener = -1;
  const int failed = posix_spawnp(&opener, Opener, nullptr, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  return failed ? -1 : opener;
}

// Readable once the opener has ended; then reaps it and runs onFailure
// unless it reported success.
class TOpenerWatch : public QSocketNotifier {
 public:
  TOpenerWatch(pid_t opener, int ended, std::function<void()> onFailure)
      : QSocketNotifier(ended, Read, QCoreApplication::instance()), Opener(opener), OnFailure(std::move(onFailure)) {
    connect(this, &QSocketNotifier::activated, this, [this] { Ended(); });
  }
  // Out of the event loop's watch before the descriptor is closed.
  ~TOpenerWatch() override {
    setEnabled(false);
    close(static_cast<int>(socket()));
  }

 private:
  void Ended() {
    setEnabled(false);
    int status = 0;
    const bool reaped = waitpid(Opener, &status, WNOHANG) == Opener;
    if (reaped && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) Application->Dispatch(OnFailure);
    deleteLater();
  }

  pid_t Opener;
  std::function<void()> OnFailure;
};
}  // namespace

void OpenUrl(const std::string& url, std::function<void()> onFailure) {
  const pid_t opener = StartOpener(url);
  if (opener < 0) {
    Application->Dispatch(std::move(onFailure));
    return;
  }
  // glibc 2.36 declares pidfd_open for C only. Without it (a kernel before
  // 5.3) the opener's end goes unseen, and it stays a zombie until the game
  // ends.
  const int ended = static_cast<int>(syscall(SYS_pidfd_open, opener, 0));
  if (ended >= 0) new TOpenerWatch(opener, ended, std::move(onFailure));
}
