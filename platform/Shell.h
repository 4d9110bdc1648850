// SPDX-License-Identifier: MIT
// Shell.h: hands an address to the desktop's opener, xdg-open, which opens
// it in the user's browser. The game goes on at once; when the opener cannot
// be started, or ends by reporting failure, onFailure runs, through the
// application as any handler does.
#pragma once

#include <functional>
#include <string>

void OpenUrl(const std::string& url, std::function<void()> onFailure);
