#pragma once

namespace testing_support {

// Puts every process-wide value of the clock back as at program start: the
// settings, the tick state, the clock reading, the alarm table and editor
// state, the title bar and the announcement. Fixtures call it first.
void ResetProcessState();

} // namespace testing_support
