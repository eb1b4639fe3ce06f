// SPDX-License-Identifier: GPL-3.0-or-later
// Every event handler runs through here: an error ends the handler and shows once in the error box.
#include "platform/Dispatch.h"

#include "platform/Errors.h"
#include "platform/Services.h"
#include "platform/Translate.h"

#include <QThread>

#include <cstdio>
#include <exception>
#include <utility>
#include <vector>

namespace platform {

namespace {

// A running handler: the event-loop level it started in and the error a
// handler nested in it (at the same level) kept for it.
struct Frame {
    int loopLevel;
    std::exception_ptr pending;
};

// Handlers running now, innermost last. A dialog's exec() inside a handler
// starts a new loop level: handlers run by that loop are outermost again.
std::vector<Frame> frames;

int CurrentLoopLevel()
{
    return QThread::currentThread()->loopLevel();
}

std::string MessageOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return Tr("Dispatch", "Unknown error");
    }
}

} // namespace

namespace {

bool ending = false;

} // namespace

void SetEnding(bool value)
{
    ending = value;
}

bool Ending()
{
    return ending;
}

void Warn(std::string_view message)
{
    const std::string line = "horavox: " + std::string(message) + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void ShowError(const std::string& message)
{
    services().errors->show(message);
}

void ReportError(const std::string& message)
{
    ErrorBox* const box = services().errors;
    if (box != &StandardErrorBox())
        Warn(message);
    box->show(message);
}

void RunHandler(const std::function<void()>& handler)
{
    const int level = CurrentLoopLevel();
    frames.push_back({level, nullptr});
    std::exception_ptr error;
    try {
        handler();
        RethrowPending();
    } catch (...) {
        error = std::current_exception();
    }
    frames.pop_back();
    if (!error)
        return;
    if (!frames.empty() && frames.back().loopLevel == level) {
        if (!frames.back().pending)
            frames.back().pending = error;
        return;
    }
    ShowError(MessageOf(error));
}

void RethrowPending()
{
    if (!frames.empty() && frames.back().pending)
        std::rethrow_exception(std::exchange(frames.back().pending, nullptr));
}

} // namespace platform
