// SPDX-License-Identifier: GPL-3.0-or-later
// A temporary home and XDG folders for the test process, so no developer's settings are touched.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace testing_support {

// Gives the test process a home of its own (HOME and the XDG folders under a new
// temporary folder), so no developer's settings are read or written. Called by
// the test mains before anything else; the folder is removed at exit.
void UseTemporaryHome();
const std::string& TemporaryHome();

// A fresh empty folder inside the temporary home, with a trailing separator.
std::string NewFolder(const std::string& name);

// Runs run with files limited to bytes (SIGXFSZ ignored), as on a nearly full
// disk; the limit is lifted afterwards.
void WithFileSizeLimit(std::uint64_t bytes, const std::function<void()>& run);

} // namespace testing_support
