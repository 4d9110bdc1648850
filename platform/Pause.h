// SPDX-License-Identifier: MIT
// Pause.h: holds the game for a time. The window keeps repainting meanwhile,
// while clicks and keys wait and are handled afterwards, in order.
#pragma once

void Pause(int milliseconds);
