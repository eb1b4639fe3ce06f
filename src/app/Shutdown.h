#pragma once

class TMain;

// SIGTERM, SIGHUP, SIGINT and the end of the desktop session close the main
// window the normal way, so nothing is lost at a logout.
void CloseOnShutdown(TMain& main);
