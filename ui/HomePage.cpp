// SPDX-License-Identifier: MIT
// HomePage.cpp: which page the credit line opens, and its wording.
#include "HomePage.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <filesystem>
#include <system_error>

std::string HomePageFor(const std::string& webAddress, const std::string& programFolder) {
  if (!webAddress.empty()) return webAddress;
  const QDir folder(QString::fromStdString(programFolder));
  QString page = folder.filePath(QString::fromLatin1(PageFromProgram));
  if (!QFileInfo::exists(page)) {
    const QString built = folder.filePath(QString::fromLatin1(PageFromBuiltProgram));
    if (QFileInfo::exists(built)) page = built;
  }
  return QUrl::fromLocalFile(QDir::cleanPath(QFileInfo(page).absoluteFilePath())).toString(QUrl::FullyEncoded).toStdString();
}

std::string GameHomePage() {
  // The kernel's link to the running program: no Qt application needed, so
  // that --help names the same page before Qt starts.
  std::error_code unreadable;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", unreadable);
  return HomePageFor(WebHomePage, program.parent_path().string());
}

std::string UnopenedPageMessage(const std::string& homePage) {
  return "The game's home page could not be opened. Its address is:\r" + homePage;
}

std::string CreditLine(const std::string& setting, const std::string& homePage) {
  if (!setting.empty()) return setting;
  const QUrl page(QString::fromStdString(homePage), QUrl::StrictMode);
  const bool onTheWeb = page.scheme() == QLatin1String("https") || page.scheme() == QLatin1String("http");
  if (onTheWeb && !page.host().isEmpty())
    return "Hexlace Puzzle, by the Hexlace developers, at " + page.host().toStdString();
  return "Hexlace Puzzle, by the Hexlace developers: open the game's home page";
}
