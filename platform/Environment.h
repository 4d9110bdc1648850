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

// Drops a screen scale factor that is not a positive number, with a warning:
// Qt would crash on a negative one and make 1 x 1 windows for zero.
void IgnoreMalformedScaleFactors();

// Where no session bus runs, points the bus address nowhere, so that nothing
// on the bus (the accessibility bridge among them) starts one of its own.
void KeepOffAbsentSessionBus();

// Whether Qt will start on X11, as far as the environment tells beforehand:
// QT_QPA_PLATFORM names it, or is unset where a display is named and no
// Wayland session runs.
bool StartsOnX11();

// A desktop that the game cannot be shown on; the message says why.
class TUnfitDesktop : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws TUnfitDesktop for a primary screen of fewer than 16 bits per pixel,
// where Qt's text drawing crashes.
void CheckScreenDepth();
