// SPDX-License-Identifier: MIT
// PlatformStart.cpp: a message handler of Qt's, and the sentences it ends with.
#include "PlatformStart.h"

#include <QRegularExpression>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

namespace {
// QMessageLogContext cannot be copied, so its fields are kept one by one and StartDone builds a
// new context from them.
struct THeldMessage {
  QtMsgType Type;
  const char* File;
  int Line;
  const char* Function;
  const char* Category;
  QString Text;
};

// Qt's messages may come from any of its threads.
std::mutex Lock;
// The state is global because Qt takes a plain function as handler, so only one watch may exist at
// a time. Once Watch is installed, Starting and Held are touched only under Lock.
bool Starting = false;
std::vector<THeldMessage> Held;
QtMessageHandler Previous = nullptr;

[[noreturn]] void EndWith(const std::string& sentence) {
  std::fprintf(stderr, "hexlace: %s\n", sentence.c_str());
  // _Exit runs no destructors or exit handlers and need not flush streams.
  std::fflush(stderr);
  std::_Exit(1);
}

void Watch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  std::unique_lock<std::mutex> guard(Lock);
  // Tested before Starting is looked at, so it also holds after the start.
  if (text.startsWith(QLatin1String("QThread::start: Thread creation error"))) EndWith(ThreadFailure(text));
  if (Starting && type == QtFatalMsg) {
    QStringList said;
    for (const THeldMessage& message : Held) said.push_back(message.Text);
    // The fatal message is not in Held yet, and PlatformFailure searches it with the rest.
    said.push_back(text);
    EndWith(PlatformFailure(said, {qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY")}));
  }
  if (Starting) {
    Held.push_back({type, context.file, context.line, context.function, context.category, text});
    return;
  }
  // Other threads need not wait for Lock while Previous writes.
  guard.unlock();
  Previous(type, context, text);
}

// The first capture of pattern in any message; nothing where none matches.
std::optional<QString> Said(const QStringList& messages, const QString& pattern) {
  const QRegularExpression expression(pattern);
  for (const QString& message : messages)
    if (const QRegularExpressionMatch match = expression.match(message); match.hasMatch()) return match.captured(1);
  return std::nullopt;
}
}  // namespace

TQtMessageWatch::TQtMessageWatch() {
  // Set before the handler goes in, so that even the first message is held and none reaches
  // Previous before it is assigned.
  Starting = true;
  Previous = qInstallMessageHandler(Watch);
}

TQtMessageWatch::~TQtMessageWatch() {
  // Delivers what is still held if the start never finished; after an earlier StartDone, Held is
  // empty.
  StartDone();
  qInstallMessageHandler(Previous);
}

void TQtMessageWatch::StartDone() {
  // Held through the loop, so that a new message from another thread comes out after the older
  // ones.
  const std::lock_guard<std::mutex> guard(Lock);
  Starting = false;
  for (const THeldMessage& message : Held)
    Previous(message.Type, QMessageLogContext(message.File, message.Line, message.Function, message.Category),
             message.Text);
  Held.clear();
}

std::string PlatformFailure(const QStringList& qtMessages, const TDisplaySetting& setting) {
  // An empty capture still counts as a match: the display name may be blank.
  const std::optional<QString> xDisplay = Said(qtMessages, QStringLiteral("could not connect to display ?(.*)$"));
  const bool noCompositor = Said(qtMessages, QStringLiteral("(Failed to create wl_display)")).has_value();
  if ((xDisplay || noCompositor) && setting.XDisplay.isEmpty() && setting.WaylandDisplay.isEmpty())
    return "no display: run it inside a desktop session, or set DISPLAY or WAYLAND_DISPLAY";
  if (noCompositor) {
    // Reached with no Wayland name only when DISPLAY is set; wayland-0 is libwayland's default
    // socket.
    const QString socket = setting.WaylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : setting.WaylandDisplay;
    return "no Wayland compositor answers at \"" + socket.toStdString() +
           "\": run it inside a Wayland session, or set WAYLAND_DISPLAY to a running compositor's socket";
  }
  if (xDisplay)
    return "cannot connect to the X display \"" + xDisplay->toStdString() +
           "\": run it inside a desktop session, or set DISPLAY to a display that is running";
  if (const auto unknown = Said(qtMessages, QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\"")))
    return "Qt has no platform plugin \"" + unknown->toStdString() +
           "\": set QT_QPA_PLATFORM to xcb or wayland, or unset it";
  // Tried after the connection failures, since Qt can report this for them too.
  if (const auto failed = Said(qtMessages, QStringLiteral("Could not load the Qt platform plugin \"([^\"]*)\"")))
    return "Qt's platform plugin \"" + failed->toStdString() +
           "\" could not be loaded: memory is short, or a library it needs is missing";
  return "the window system could not be started";
}

std::string ThreadFailure(const QString& qtMessage) {
  // The match is greedy, from the first parenthesis to the last: "error (a (b))" gives "a (b)".
  const QString reason = Said({qtMessage}, QStringLiteral("\\((.*)\\)")).value_or(QStringLiteral("no reason given"));
  return "Qt could not start a thread (" + reason.toStdString() + "): give the game more memory, or let it have more threads";
}
