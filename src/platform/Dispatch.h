// SPDX-License-Identifier: GPL-3.0-or-later
// Every event handler runs through here: an error ends the handler and shows once in the error box.
#pragma once

#include <functional>
#include <string>

namespace platform {

// Shows a message in the application's error box.
void ShowError(const std::string& message);

// A failure of a file: on standard error, and in the error box unless that box
// is standard error itself (a close by a signal), so it is printed once.
void ReportError(const std::string& message);

// The program is ending with nobody there to answer (a signal, the end of the
// session, a console program the clock leaves for): from then on windows close
// without asking. Tests set it back.
void SetEnding(bool ending);
bool Ending();

// Runs an event handler. An exception that leaves the outermost handler of an
// event-loop level is shown in the error box once and ends that handler; it
// never reaches Qt's event loop. A handler run from inside another one in the
// same loop (a change event raised by setting a control's text) keeps its
// exception for the outer handler, which collects it with RethrowPending()
// right after the call that raised the event. Handlers run by a modal
// dialog's own loop are outermost: their errors show at once.
void RunHandler(const std::function<void()>& handler);

// Throws the exception a nested handler kept, if any.
void RethrowPending();

// A slot for connect() that runs obj->method(args...) through RunHandler.
template <class Obj, class... Args>
auto Handler(Obj* obj, void (Obj::*method)(Args...))
{
    return [obj, method](Args... args) { RunHandler([&] { (obj->*method)(args...); }); };
}

} // namespace platform
