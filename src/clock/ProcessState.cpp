/*
 * Holds the single Process record and resets it in place, so references to its fields stay valid.
 */
#include "clock/ProcessState.h"

ProcessState Process;

void ResetProcessState()
{
    Process = ProcessState {};
}
