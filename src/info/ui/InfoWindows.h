// SPDX-License-Identifier: GPL-3.0-or-later
// What the program's windows share: the version text, the title lines' look, centring, cascading.
#pragma once

#include <QList>

class QLabel;
class QString;
class QWidget;

// The version both information windows show; their layouts carry an older
// text that is replaced before it can be seen.
QString VersionText();

// Places a top-level window in the middle of the screen it is on.
void CentreOnScreen(QWidget& window);

// Windows of one kind opened one after the other would stand exactly on top
// of each other: moves window, where it would open, down and right past each
// visible one of others in its way, so each title bar can be seen. Past the
// screen's edge the row starts again where it began.
void CascadePast(QWidget& window, const QList<QWidget*>& others);

// The product name, version and copyright lines both windows share. Set as a
// font and a palette: a style sheet would bring the style-sheet engine, the
// larger part of a megabyte, into a clock that is only starting.
void StyleTitleLines(QLabel& name, QLabel& version, QLabel& copyright);
