// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/deadline_waiter.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace {

// Ties a kernel timer to the Qt event loop. Arm sets an absolute expiry on the descriptor, its
// expiry makes the descriptor readable, and the notifier then runs Drain to clear it. The
// descriptor is opened first because the notifier is built on it.
int CreateTimer() {
    const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "timerfd_create");
    return fd;
}

}  // namespace

DeadlineWaiter::DeadlineWaiter() : fd_(CreateTimer()), notifier_(fd_, QSocketNotifier::Read) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { Drain(); });
}

DeadlineWaiter::~DeadlineWaiter() {
    // The notifier must stop watching before the descriptor number is closed and can be reused.
    notifier_.setEnabled(false);
    close(fd_);
}

void DeadlineWaiter::Arm(double deadline) {
    const double seconds = std::floor(deadline);
    itimerspec expiry{};
    expiry.it_value.tv_sec = static_cast<time_t>(seconds);
    // A deadline of 12.25 gives 12 s and 250000000 ns; the zeroed interval makes the timer fire
    // once.
    expiry.it_value.tv_nsec = static_cast<long>((deadline - seconds) * 1e9);
    if (timerfd_settime(fd_, TFD_TIMER_ABSTIME, &expiry, nullptr) != 0) {
        throw std::system_error(errno, std::generic_category(), "timerfd_settime");
    }
}

// An unread expiry keeps the descriptor readable, which would wake every
// later wait at once.
void DeadlineWaiter::Drain() {
    // One read takes the whole expiry count.
    std::uint64_t expiries = 0;
    [[maybe_unused]] const auto bytes = read(fd_, &expiries, sizeof expiries);
}
