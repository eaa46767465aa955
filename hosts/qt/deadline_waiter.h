// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSocketNotifier>

// Wakes the Qt event loop when the monotonic clock reaches a deadline, so
// that a wait for window events also ends on time without polling.
class DeadlineWaiter {
public:
    DeadlineWaiter();
    ~DeadlineWaiter();
    DeadlineWaiter(const DeadlineWaiter&) = delete;
    DeadlineWaiter& operator=(const DeadlineWaiter&) = delete;

    // A future deadline in seconds of CLOCK_MONOTONIC. Re-arming replaces the
    // last deadline and forgets an expiry nobody has seen.
    void Arm(double deadline);

private:
    void Drain();

    int fd_;
    QSocketNotifier notifier_;
};
