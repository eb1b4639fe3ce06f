#pragma once

#include <string>

// True when no other instance of the program runs; this one then holds the lock
// that tells later starts so until the process ends. Otherwise beeps, restores
// or raises the running instance's window titled title (of any class when
// className is null) and returns false: the caller ends with exit code 0, after
// the beep has played.
bool CheckSingleInstance(const char* className, const char* title);

// The lock file's path: in $XDG_RUNTIME_DIR, else the settings folder.
std::string InstanceLockPath();

// Gives the lock up before the process ends, so a new start can take it.
void ReleaseSingleInstance();
