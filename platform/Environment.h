// SPDX-License-Identifier: MIT
// Environment.h: what the game sets right before it starts, so that the way a
// launcher or a desktop starts it can neither crash it nor hang it, and what
// it reads there of the platform that Qt will start on.
#pragma once

#include <stdexcept>

// Opens each closed standard stream onto /dev/null. Without this the first
// file the game opens (the X connection) would take the place of standard
// error, and Qt's first warning would be written into the X protocol.
void OpenClosedStandardStreams();

// Drops a screen scale factor outside 0.5 to 8, or a font resolution outside
// 48 to 960 dots per inch, with a warning: Qt would crash on a negative
// factor, make windows too small to see or too large to have for others, and
// flood its output with painter warnings at a huge resolution.
void IgnoreUnsaneScaleSettings();

// Where no session bus runs, points the bus address nowhere, so that nothing
// on the bus (the accessibility bridge among them) starts one of its own.
void KeepOffAbsentSessionBus();

// Whether Qt will start on X11, as far as the environment tells beforehand:
// QT_QPA_PLATFORM names it, or is unset where a display is named and no
// Wayland session runs.
bool StartsOnX11();

// Whether Qt may start on Wayland: QT_QPA_PLATFORM names it, or is unset
// where a Wayland display is named.
bool MayStartOnWayland();

// Who will draw the window's title bars where Qt may start on Wayland, as
// far as the compositor's globals tell before Qt starts. Unknown where Qt
// will not start on Wayland, where the player has chosen, or where the
// compositor cannot be asked (a socket handed down, which connects once).
// Asked once, and remembered.
enum class TTitleBars { Unknown, Compositor, Qt };
TTitleBars WaylandTitleBars();

// Where Qt may start on Wayland and the compositor draws title bars itself
// (it offers xdg-decoration, as KWin and sway do), tells Qt to draw none.
// Before Qt 6.8, Qt's Wayland platform sets up EGL, and with it Mesa and
// LLVM, only to learn that it could draw a title bar, though the window
// paints in software; where the compositor draws them that is all waste.
// Elsewhere (GNOME's mutter, weston) Qt draws its own, and needs EGL for it.
void LeaveTitleBarsToTheCompositor();

// A desktop that the game cannot be shown on; the message says why.
class TUnfitDesktop : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws TUnfitDesktop for a primary screen of fewer than 16 bits per pixel,
// where Qt's text drawing crashes.
void CheckScreenDepth();

// Raises the limit on open files to what the game needs where it may, and
// throws TUnfitDesktop where it may not: with too few, GLib aborts the game
// when its event loop cannot have its wake-up pipe, or Qt finds no platform.
void HaveEnoughOpenFiles();
