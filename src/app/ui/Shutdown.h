// SPDX-License-Identifier: GPL-3.0-or-later
// Signals and the end of the session close the main window the normal way, ending any modal window first.
#pragma once

class TMain;

// SIGTERM, SIGHUP, SIGINT and the end of the desktop session close the main
// window the normal way, so nothing is lost at a logout. Watching starts before
// the main window exists (a signal during a start-up error box is kept for it);
// CloseOnShutdown names the window to close.
void WatchShutdownSignals();
void CloseOnShutdown(TMain& main);

// Ends every modal dialog and message box that is open, of any kind, as
// cancelled: a shutdown drops edits nobody saved and asks nothing.
void LeaveModalWindows();
