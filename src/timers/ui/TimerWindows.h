// SPDX-License-Identifier: GPL-3.0-or-later
// What the two timer windows share: their border, size and place, and the display panel.
#pragma once

#include <QSize>

#include <functional>
#include <string>

class QTimer;
class QWidget;

namespace platform {
class BevelPanel;
}

// What the two timer windows share: a fixed border with a system menu and
// minimise box only, the client size of the layout, centred on the screen
// (below and right of the timer windows in the way), and gone when closed.
// Its speed buttons follow its other controls in the Tab order.
void SetUpTimerWindow(QWidget& window, QSize client);

// The display: a lowered panel in black "Arial" 27 px showing "00:00:00",
// the last stop of the Tab order; a screen reader is told of its changes
// only while it has the focus.
void SetUpDisplay(platform::BevelPanel& display);
// Shows text on the display and gives a screen reader the same; a blank
// display (a blink) keeps the name it had.
void ShowOnDisplay(platform::BevelPanel& display, const std::string& text);

// The tick: a single shot each window re-arms to just after the next elapsed
// second, so the display changes on the second the timer has counted.
void SetUpTick(QTimer& timer);

// Runs tick at each timeout of timer through the error box's dispatcher. An
// error box runs a loop of its own in which the timer keeps firing: those
// ticks wait for the box, so an error that repeats every second shows one box
// at a time instead of piling them up.
void ConnectTick(QTimer& timer, QWidget& window, std::function<void()> tick);

// Has the "next" phrase report the timer windows that run.
void InstallRunningTimersReport();
