// SPDX-License-Identifier: MIT
// HomePage.cpp: the credit line's wording.
#include "HomePage.h"

#include <QUrl>

std::string CreditLine(const std::string& setting, const std::string& homePage) {
  if (!setting.empty()) return setting;
  const QUrl page(QString::fromStdString(homePage), QUrl::StrictMode);
  const bool onTheWeb = page.scheme() == QLatin1String("https") || page.scheme() == QLatin1String("http");
  if (onTheWeb && !page.host().isEmpty())
    return "Hexlace Puzzle, by the Hexlace developers, at " + page.host().toStdString();
  return "Hexlace Puzzle, by the Hexlace developers: open the game's home page";
}
