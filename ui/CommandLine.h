// SPDX-License-Identifier: MIT
// CommandLine.h: the two options a Linux program answers without opening a
// window; every other argument is ignored, Qt's own among them.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The text --help prints: what the game is, its keys and its home page.
std::string Usage(const std::string& homePage);

// Prints the usage or the version when the first of --help and --version
// among the arguments asks for it, and gives the exit status: 0, or 1 when
// the text could not be written. Nothing when the game is to start.
std::optional<int> AnswerCommandLine(const std::vector<std::string>& arguments, const std::string& homePage);
