/*
 * Holds two process-wide variables, initially an empty string and false.
 */
#include "app/Program.h"

std::string ProgramFolder;
bool RecomputeAlarms = false;
