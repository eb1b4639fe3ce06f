// SPDX-License-Identifier: GPL-3.0-or-later
// Tells the clock when the wall clock is set, as the kernel announces it.
#include "platform/ClockSetWatch.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>

#include <sys/timerfd.h>
#include <unistd.h>

namespace platform {

namespace {

// A moment the timer never reaches: only a setting of the clock ends it. Far
// enough for any clock, faked or not, and small enough to stay valid when a
// time-faking library shifts it.
constexpr time_t Never = time_t {1} << 40;

} // namespace

ClockSetWatch::ClockSetWatch(std::function<void()> set, QObject* parent)
    : QObject(parent)
    , set_(std::move(set))
    , fd_(::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC))
{
    if (fd_ < 0 || !arm())
        return;
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &ClockSetWatch::readable);
}

ClockSetWatch::~ClockSetWatch()
{
    notifier_.reset();
    if (fd_ >= 0)
        ::close(fd_);
}

bool ClockSetWatch::arm()
{
    itimerspec never {};
    never.it_value.tv_sec = Never;
    return ::timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &never, nullptr) == 0;
}

void ClockSetWatch::readable()
{
    std::uint64_t expirations = 0;
    const ssize_t got = ::read(fd_, &expirations, sizeof expirations);
    if (got < 0 && errno == EAGAIN)
        return;
    const bool cancelled = got < 0 && errno == ECANCELED;
    // Armed again, or every read would answer that the clock was set. A timer
    // that ran out, or that cannot be armed, would wake the clock for nothing
    // over and over: the watch ends instead.
    if (!cancelled || !arm())
        notifier_.reset();
    if (cancelled && set_)
        set_();
}

} // namespace platform
