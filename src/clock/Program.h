#pragma once

#include <string>

// The folder of the program file (see platform::ProgramFileFolder), ending in a
// separator; the alarm file and the timers' rate list live there. Set when the
// main window is created.
extern std::string ProgramFolder;

// Set when the main window is created; the first tick that sees a new minute
// recomputes when every alarm is next due, then clears it.
extern bool RecomputeAlarms;
