// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

// The clock and the waits of the game: seconds of the performance counter,
// and a waitable timer that ends a wait at a deadline on that clock.
class DeadlineWaiter {
public:
    DeadlineWaiter();
    ~DeadlineWaiter();
    DeadlineWaiter(const DeadlineWaiter&) = delete;
    DeadlineWaiter& operator=(const DeadlineWaiter&) = delete;

    double Now() const;
    // Blocks until the deadline, or until input arrives for this thread's
    // windows, whichever comes first; handles nothing.
    void WaitForInput(double deadline);
    // Blocks until the deadline; input waits.
    void Sleep(double deadline);

private:
    // False when the deadline has passed already.
    bool Arm(double deadline);

    HANDLE timer_;
    double ticksPerSecond_;
};
