/*
 * Clears the dispatcher's ending flag, then calls the global ResetProcessState, not itself.
 */
#include "support/ProcessState.h"

#include "clock/ProcessState.h"
#include "platform/Dispatch.h"

namespace testing_support {

void ResetProcessState()
{
    platform::SetEnding(false);
    ::ResetProcessState();
}

} // namespace testing_support
