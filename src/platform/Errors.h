// SPDX-License-Identifier: GPL-3.0-or-later
// The exceptions that end a handler and reach the error box, and a warning line on standard error.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Writes "horavox: message" as one line on standard error. Not through
// iostreams: setting those up costs every run some 400 kB.
void Warn(std::string_view message);

// Base of the exceptions that abandon an event handler and reach the error box.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a valid number, time or date.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A file that cannot be created, read or written.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

} // namespace platform
