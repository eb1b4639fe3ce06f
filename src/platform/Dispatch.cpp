#include "platform/Dispatch.h"

#include "platform/Services.h"

#include <exception>
#include <iostream>
#include <utility>

namespace platform {

namespace {

int depth = 0;
std::exception_ptr pending;

std::string MessageOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
}

} // namespace

void ShowError(const std::string& message)
{
    services().errors->show(message);
}

void ReportError(const std::string& message)
{
    ErrorBox* const box = services().errors;
    if (box != &StandardErrorBox())
        std::cerr << "horavox: " << message << '\n';
    box->show(message);
}

void RunHandler(const std::function<void()>& handler)
{
    ++depth;
    std::exception_ptr error;
    try {
        handler();
        RethrowPending();
    } catch (...) {
        error = std::current_exception();
    }
    --depth;
    if (!error)
        return;
    if (depth > 0) {
        if (!pending)
            pending = error;
        return;
    }
    ShowError(MessageOf(error));
}

void RethrowPending()
{
    if (pending)
        std::rethrow_exception(std::exchange(pending, nullptr));
}

} // namespace platform
