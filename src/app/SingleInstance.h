#pragma once

#include <string>

// Returns when no other instance of the program runs, and then holds the lock
// that tells later starts so until the process ends. Otherwise beeps, restores
// or raises the running instance's window titled title (any class; the class
// name is accepted for symmetry and may be null), and ends the process with 0.
void CheckSingleInstance(const char* className, const char* title);

// The lock file's path: in $XDG_RUNTIME_DIR, else the settings folder.
std::string InstanceLockPath();
