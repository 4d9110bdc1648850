// SPDX-License-Identifier: MIT
// Dialogs.h: the standard modal message boxes, titled with the application
// title and centred on the screen; each call returns when the box is closed.
#pragma once

#include <string>

// Text and one "OK" button, no icon. A carriage return starts a new line.
void ShowMessage(const std::string& text);
// The box for an error that escaped a handler.
void ShowErrorBox(const std::string& text);
