// SPDX-License-Identifier: MIT
// Shell.h: hands a web address to the desktop, which opens it in the user's
// browser. Nothing is reported when that fails.
#pragma once

#include <string>

void OpenUrl(const std::string& url);
