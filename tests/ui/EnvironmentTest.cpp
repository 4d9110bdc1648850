// SPDX-License-Identifier: MIT
// EnvironmentTest.cpp: which platform the game expects Qt to start on, from
// the variables Qt itself reads, for each kind of session.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <optional>

#include "Environment.h"

namespace {
constexpr std::array<const char*, 4> Names{"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"};
using TValues = std::array<const char*, Names.size()>;  // nullptr: unset

// Sets the variables for one case and puts the test's own back afterwards.
class TSession {
 public:
  explicit TSession(const TValues& values) {
    for (std::size_t i = 0; i < Names.size(); ++i) {
      if (qEnvironmentVariableIsSet(Names[i])) Saved[i] = qgetenv(Names[i]);
      if (values[i])
        qputenv(Names[i], QByteArray(values[i]));
      else
        qunsetenv(Names[i]);
    }
  }
  ~TSession() {
    for (std::size_t i = 0; i < Names.size(); ++i) {
      if (Saved[i])
        qputenv(Names[i], *Saved[i]);
      else
        qunsetenv(Names[i]);
    }
  }

 private:
  std::array<std::optional<QByteArray>, Names.size()> Saved;
};

TEST(Environment, StartsOnX11WhereQtWill) {
  struct TCase {
    TValues Values;
    bool X11;
  };
  const TCase cases[] = {
      {{nullptr, ":0", nullptr, nullptr}, true},                 // an X session
      {{nullptr, ":0", nullptr, "x11"}, true},                   // one that says so
      {{nullptr, ":0", "wayland-0", "wayland"}, false},          // Wayland, with Xwayland beside it
      {{nullptr, ":0", "wayland-0", nullptr}, false},            // a Wayland display alone tells
      {{nullptr, ":0", nullptr, "wayland"}, false},              // and so does the session type
      {{nullptr, nullptr, nullptr, nullptr}, false},             // no display at all
      {{nullptr, "", nullptr, nullptr}, false},                  // an empty one is none
      {{"xcb", nullptr, "wayland-0", "wayland"}, true},          // the platform named wins
      {{"xcb:nograb", ":0", nullptr, nullptr}, true},            // with its options
      {{"wayland", ":0", nullptr, "x11"}, false},
      {{"offscreen", ":0", nullptr, nullptr}, false},
      {{"xcbfake", ":0", nullptr, nullptr}, false},              // not a name that starts alike
  };
  for (const TCase& c : cases) {
    const TSession session(c.Values);
    EXPECT_EQ(StartsOnX11(), c.X11) << "QT_QPA_PLATFORM=" << (c.Values[0] ? c.Values[0] : "(unset)")
                                    << " DISPLAY=" << (c.Values[1] ? c.Values[1] : "(unset)")
                                    << " WAYLAND_DISPLAY=" << (c.Values[2] ? c.Values[2] : "(unset)")
                                    << " XDG_SESSION_TYPE=" << (c.Values[3] ? c.Values[3] : "(unset)");
  }
}
}  // namespace
