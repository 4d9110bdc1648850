// SPDX-License-Identifier: MIT
// Shell.cpp: Qt's URL service starts the desktop's opener directly with the
// address as its one argument; no shell and no command line built from text.
#include "Shell.h"

#include <QDesktopServices>
#include <QUrl>

void OpenUrl(const std::string& url) { QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode)); }
