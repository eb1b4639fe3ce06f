// SPDX-License-Identifier: GPL-3.0-or-later
// Tells the clock when the wall clock is set, as the kernel announces it.
#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace platform {

// Calls set each time the wall clock is set: by hand, by a time service's
// step, and at the resume from a suspend. A clock that sleeps until its next
// minute on a steady timer learns this way that the minute moved. It is a
// timer the kernel cancels at every setting of the clock (timerfd with
// TFD_TIMER_CANCEL_ON_SET); where that cannot be had the watch stays silent.
class ClockSetWatch : public QObject {
public:
    explicit ClockSetWatch(std::function<void()> set, QObject* parent = nullptr);
    ~ClockSetWatch() override;
    ClockSetWatch(const ClockSetWatch&) = delete;
    ClockSetWatch& operator=(const ClockSetWatch&) = delete;

    // Whether the kernel's timer could be had.
    bool watching() const { return notifier_ != nullptr; }

private:
    bool arm();
    void readable();

    std::function<void()> set_;
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace platform
