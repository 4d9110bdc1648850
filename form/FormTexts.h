// SPDX-License-Identifier: MIT
// FormTexts.h: the main window's fixed texts, blanks included, for every
// front end: its caption, the labels' and the button's, and the
// instructions memo's, a line each (the start-up benchmark's plain window
// shows the same lines).
#pragma once

#include <string>
#include <vector>

inline constexpr const char* FormCaption = "Hexlace Puzzle";
inline constexpr const char* Label1Caption = "Click a solution below  to display a hint.";
inline constexpr const char* Label2Caption = "Click a circle to select, then key a digit 1 through 6 to insert it.";
inline constexpr const char* Label3Caption = "Give up? ";
inline constexpr const char* ResetCaption = "Reset";

inline const std::vector<std::string> InstructionLines = {
    "Each circle in the diagram is connected to ",
    "several others by straight  lines.",
    "",
    "The objective of the puzzle is to insert one of",
    "the  digits 1 through 6  into each of the circles",
    "in such a way that no number is connected by",
    "a  line to a numerically adjacent number.  For",
    "example, 1 cannot connect to 2;  2 cannot",
    "connect to 1 or 3;  3 cannot connect to 2 or 4,",
    "etc.",
    "",
    "To play, click a circle, then enter a digit 1",
    "though 6 using the keyboard.  Clicking a circle",
    "already containing a number will remove it.",
    "",
    "If you give up, the two related solutions ",
    "can be displayed by clicking the lines below.  ",
};
