// SPDX-License-Identifier: MIT
// StartupProbe.h: lets a start-up benchmark program tell its launcher when the
// first frame that counts is on screen: a byte down the pipe at descriptor 3,
// after which the program ends.
#pragma once

#include <QWidget>
#include <functional>

// Reports after the first paint of widget for which counts() holds.
void ReportFirstPaint(QWidget* widget, std::function<bool()> counts);
