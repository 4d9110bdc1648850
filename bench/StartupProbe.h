// SPDX-License-Identifier: MIT
// StartupProbe.h: lets a start-up benchmark program tell its launcher when its
// first complete frame is on screen: a byte down the pipe at descriptor 3,
// after which the program ends at once, so that neither the clock, the
// instruction count nor the peak memory takes in anything after that frame.
#pragma once

#include <QWidget>
#include <functional>

// Reports after the first paint of widget for which counts() holds: the
// window paints all its controls in the same pass.
void ReportFirstPaint(QWidget* widget, std::function<bool()> counts);
