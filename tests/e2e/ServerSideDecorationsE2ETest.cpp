// SPDX-License-Identifier: MIT
// ServerSideDecorationsE2ETest.cpp: the game on sway, a compositor that
// draws the title bars itself (it offers xdg-decoration, as KWin does),
// headless. The game leaves its title bar to sway and so loads no GL stack
// for a window that paints in software: none of Mesa's libraries, nor LLVM,
// is mapped. Sway refuses to run as root: under root it runs as nobody.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "XSession.h"

namespace {
const QString GameId = QStringLiteral("org.hexlace.Hexlace");

// The node in sway's tree of windows whose app id is the game's, if any.
QJsonObject FindView(const QJsonObject& node) {
  if (node["app_id"].toString() == GameId) return node;
  for (const char* children : {"nodes", "floating_nodes"})
    for (const QJsonValue child : node[children].toArray())
      if (QJsonObject found = FindView(child.toObject()); !found.isEmpty()) return found;
  return {};
}

class ServerSideDecorationsE2E : public testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    // Sway's own folder, for its sockets and settings, which nobody must reach.
    fs::permissions(X.Folder(), fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
    fs::create_directories(Folder);
    fs::permissions(Folder, fs::perms::owner_all, fs::perm_options::replace);
    std::ofstream(Folder / "config") << "xwayland disable\noutput HEADLESS-1 resolution 1280x1024\n";
    std::vector<std::string> command;
    if (geteuid() == 0) {
      ASSERT_EQ(chown(Folder.c_str(), 65534, 65534), 0);
      ASSERT_EQ(chown((Folder / "config").c_str(), 65534, 65534), 0);
      command = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    }
    for (const std::string& word : std::vector<std::string>{"env", "-i", "PATH=/usr/bin:/bin", "HOME=" + Folder.string(), "XDG_RUNTIME_DIR=" + Folder.string(),
          "WLR_BACKENDS=headless", "WLR_RENDERER=pixman", "WLR_LIBINPUT_NO_DEVICES=1", "sway", "--config",
          (Folder / "config").string()})
      command.push_back(word);
    X.StartHelper(command);
    ASSERT_TRUE(TXSession::WaitUntil([&] { return !Socket("wayland-").empty() && !Socket("sway-ipc.").empty(); },
                                     "sway's sockets", [&] { return ReadFile(X.Folder() / "background.log"); }));
  }

  // The socket in sway's folder whose name starts so, or nothing yet.
  std::string Socket(const std::string& start) const {
    for (const auto& entry : std::filesystem::directory_iterator(Folder))
      if (entry.is_socket() && entry.path().filename().string().starts_with(start)) return entry.path().string();
    return {};
  }
  std::pair<int, std::string> Sway(const std::vector<std::string>& message) {
    std::vector<std::string> command = {"env", "SWAYSOCK=" + Socket("sway-ipc."), "swaymsg"};
    command.insert(command.end(), message.begin(), message.end());
    return X.Run(command);
  }
  QJsonObject GamesView() {
    return FindView(QJsonDocument::fromJson(QByteArray::fromStdString(Sway({"-t", "get_tree"}).second)).object());
  }

  TXSession X;
  const std::filesystem::path Folder = X.Folder() / "sway";
};

TEST_F(ServerSideDecorationsE2E, SwayDrawsTheTitleBarAndTheGameLoadsNoGlStack) {
  X.StartGameOnWayland(Socket("wayland-"));
  // Sway gives the window its title bar ("normal" border) once the two
  // have agreed on who draws it.
  QJsonObject view;
  ASSERT_TRUE(TXSession::WaitUntil([&] { return (view = GamesView())["border"].toString() == "normal"; },
                                   "the game's window with sway's title bar",
                                   [&] { return "the tree's view of it: " + QJsonDocument(view).toJson().toStdString() +
                                                "; the game's errors: " + X.GameErrors(); }));
  EXPECT_EQ(view["name"].toString(), "Hexlace Puzzle");
  EXPECT_EQ(X.GameGlStack(), std::set<std::string>{});
  // Closed by the compositor, as its title bar's close button would.
  EXPECT_EQ(Sway({"[app_id=\"org.hexlace.Hexlace\"]", "kill"}).first, 0);
  EXPECT_EQ(X.WaitForExit(), 0);
}
}  // namespace
