// SPDX-License-Identifier: GPL-3.0-or-later
// Every process-wide record and the dispatcher put back as at program start, for each test.
#pragma once

namespace testing_support {

// Puts every process-wide record of the clock back as at program start, and
// the platform's dispatcher out of its ending state. Fixtures call it first.
void ResetProcessState();

} // namespace testing_support
