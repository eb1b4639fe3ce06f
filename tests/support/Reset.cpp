// SPDX-License-Identifier: GPL-3.0-or-later
// Every process-wide record and the dispatcher put back as at program start, for each test.
#include "support/Reset.h"

#include "core/ProcessState.h"
#include "platform/Dispatch.h"

namespace testing_support {

void ResetProcessState()
{
    platform::SetEnding(false);
    ::ResetProcessState();
}

} // namespace testing_support
