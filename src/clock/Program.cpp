/*
 * Defines the storage for two start-up values declared for other files.
 */
#include "clock/Program.h"

std::string ProgramFolder;
bool RecomputeAlarms = false;
