// SPDX-License-Identifier: MIT
// CommandLine.cpp: --help and --version, answered before Qt starts.
#include "CommandLine.h"

#include <cstdio>
#include <sstream>

#include "Release.h"

namespace {
// Answers --help and --version on the standard output and turns the outcome into an exit status.
// AnswerCommandLine picks the text, Usage builds the help around a description broken into lines
// by Wrapped, and Printed writes the result. An empty optional means that neither option was
// given.
constexpr std::size_t LineWidth = 76;

std::string Wrapped(const std::string& text) {
  std::istringstream words(text);
  std::string wrapped, line;
  for (std::string word; words >> word;) {
    // The 1 counts the joining space: after 70 characters a word of 5 makes 76 and fits, while a
    // word of 6 starts a new line. A word longer than the limit stays whole on its own line.
    if (!line.empty() && line.size() + 1 + word.size() > LineWidth) {
      wrapped += line + '\n';
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  return wrapped + line + '\n';
}

int Printed(const std::string& text) {
  // fputs may only fill the buffer, so the flush is what brings out a failed write, such as one to
  // a full disk.
  const bool written = std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
  if (written) return 0;
  std::fputs("hexlace: cannot write to the standard output\n", stderr);
  return 1;
}
}  // namespace

std::string Usage(const std::string& homePage) {
  return "Usage: hexlace [--help | --version]\n\n" + Wrapped(std::string("Hexlace Puzzle. ") + GameDescription) +
         "\n"
         "Click a circle to select it, then type a digit. A click on a solution\n"
         "line shows a hint for a second; Reset empties the board.\n\n"
         "Keys:\n"
         "  1 to 6          put the digit into the selected circle\n"
         "  Tab, Shift+Tab  move between the instructions, the solutions and Reset\n"
         "  Space, Enter    press Reset when it has the focus\n"
         "  arrow keys      move the caret in the instructions and the solutions\n"
         "  Delete          remove text from the instructions\n\n"
         "Every other argument is ignored.\n"
         "Home page: " +
         homePage + '\n';
}

std::optional<int> AnswerCommandLine(const std::vector<std::string>& arguments, const std::string& homePage) {
  // The first match wins: with --version ahead of --help, only the version is printed.
  for (const std::string& argument : arguments) {
    if (argument == "--help") return Printed(Usage(homePage));
    if (argument == "--version") return Printed(std::string("hexlace ") + GameVersion + '\n');
  }
  return std::nullopt;
}
