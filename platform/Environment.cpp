// SPDX-License-Identifier: MIT
// Environment.cpp: the checks and settings made before and right after Qt
// starts.
#include "Environment.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wayland-client.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>
#include <cerrno>
#include <cstring>
#include <string>

namespace {
constexpr int LeastScreenDepth = 16;
// The game starts with 16 open files; the rest is room for fonts, the
// session bus and the opener of the home page.
constexpr rlim_t LeastOpenFiles = 64;
// Beyond these, Qt makes windows too small to see or too large to have
// (784 pixels at 50 are 32,750 pixels), or floods its output with warnings.
constexpr double LeastScale = 0.5;
constexpr double GreatestScale = 8;
constexpr int LeastFontDpi = 48;
constexpr int GreatestFontDpi = 960;

bool IsSaneScale(const QByteArray& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  return ok && value >= LeastScale && value <= GreatestScale;
}

// Each entry is a factor, or a screen name, '=' and a factor.
bool AreSaneScreenScales(const QByteArray& text) {
  for (const QByteArray& entry : text.split(';')) {
    const qsizetype equals = entry.lastIndexOf('=');
    if (!IsSaneScale(equals < 0 ? entry : entry.mid(equals + 1))) return false;
  }
  return true;
}

// Qt reads the resolution as a whole number.
bool IsSaneFontDpi(const QByteArray& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  return ok && value >= LeastFontDpi && value <= GreatestFontDpi;
}

// Whether the compositor offers to decorate windows: its globals name the
// xdg-decoration manager.
bool OffersServerSideDecorations(wl_display* display) {
  bool offered = false;
  static const wl_registry_listener listener = {
      [](void* found, wl_registry*, uint32_t, const char* interface, uint32_t) {
        if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) *static_cast<bool*>(found) = true;
      },
      [](void*, wl_registry*, uint32_t) {}};
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &listener, &offered);
  const bool answered = wl_display_roundtrip(display) >= 0;
  wl_registry_destroy(registry);
  return answered && offered;
}

void IgnoreUnless(const char* name, bool (*isSane)(const QByteArray&), const QByteArray& rule) {
  if (!qEnvironmentVariableIsSet(name)) return;
  const QByteArray value = qgetenv(name);
  if (isSane(value)) return;
  qWarning("Ignoring %s=\"%s\": %s", name, value.constData(), rule.constData());
  qunsetenv(name);
}
}  // namespace

void OpenClosedStandardStreams() {
  for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
    // open() takes the lowest free descriptor, which is this one.
    const int opened = open("/dev/null", O_RDWR);
    if (opened != stream && opened != -1) close(opened);
  }
}

void IgnoreUnsaneScaleSettings() {
  const QByteArray scaleRule = "a scale factor must be a number from " + QByteArray::number(LeastScale) + " to " +
                               QByteArray::number(GreatestScale);
  const QByteArray dpiRule = "a font resolution must be a whole number from " + QByteArray::number(LeastFontDpi) +
                             " to " + QByteArray::number(GreatestFontDpi);
  IgnoreUnless("QT_SCALE_FACTOR", IsSaneScale, scaleRule);
  IgnoreUnless("QT_SCREEN_SCALE_FACTORS", AreSaneScreenScales, scaleRule);
  IgnoreUnless("QT_FONT_DPI", IsSaneFontDpi, dpiRule);
}

void KeepOffAbsentSessionBus() {
  if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) return;
  // libdbus's own default, the user's bus in the runtime folder, when it is there.
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  struct stat bus {};
  if (!runtime.isEmpty() && stat((runtime + "/bus").constData(), &bus) == 0 && S_ISSOCK(bus.st_mode)) return;
  // An address of no known kind: every connection fails at once, and libdbus
  // never falls back on starting a bus through dbus-launch.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

bool MayStartOnWayland() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  return platform.isEmpty() ? !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") : platform.startsWith("wayland");
}

TTitleBars WaylandTitleBars() {
  static const TTitleBars drawer = [] {
    // The player's own choice stands; a socket handed down by a launcher
    // (WAYLAND_SOCKET) connects once only, and is Qt's.
    if (qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION") || qEnvironmentVariableIsSet("WAYLAND_SOCKET") ||
        !MayStartOnWayland())
      return TTitleBars::Unknown;
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return TTitleBars::Unknown;  // Qt says so itself, or starts on X11
    const bool offered = OffersServerSideDecorations(display);
    wl_display_disconnect(display);
    return offered ? TTitleBars::Compositor : TTitleBars::Qt;
  }();
  return drawer;
}

void LeaveTitleBarsToTheCompositor() {
  if (WaylandTitleBars() == TTitleBars::Compositor) qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
}

bool StartsOnX11() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty()) return platform == "xcb" || platform.startsWith("xcb:");
  return !qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
         qgetenv("XDG_SESSION_TYPE") != "wayland";
}

void CheckScreenDepth() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen && screen->depth() < LeastScreenDepth)
    throw TUnfitDesktop("the screen has " + std::to_string(screen->depth()) + " bits per pixel; the game needs at least " +
                        std::to_string(LeastScreenDepth));
}

void HaveEnoughOpenFiles() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= LeastOpenFiles) return;
  if (limit.rlim_max == RLIM_INFINITY || limit.rlim_max >= LeastOpenFiles) {
    limit.rlim_cur = LeastOpenFiles;
    if (setrlimit(RLIMIT_NOFILE, &limit) == 0) return;
  }
  throw TUnfitDesktop("it may open only " + std::to_string(limit.rlim_max) + " files at once and needs " +
                      std::to_string(LeastOpenFiles) + ": raise the limit (ulimit -n)");
}
