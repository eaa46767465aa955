// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/win32/deadline_waiter.h"

#include <cmath>
#include <system_error>

// Windows 10 1803's flag, which this MinGW's headers lack.
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace {

// A high-resolution timer ends on time to well under a millisecond; older
// systems have only the ordinary kind, which ends on the next scheduler tick.
HANDLE CreateTimer() {
    HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                          TIMER_ALL_ACCESS);
    if (timer == nullptr) timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    if (timer == nullptr) {
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                                "CreateWaitableTimerExW");
    }
    return timer;
}

double TicksPerSecond() {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(frequency.QuadPart);
}

}  // namespace

DeadlineWaiter::DeadlineWaiter() : timer_(CreateTimer()), ticksPerSecond_(TicksPerSecond()) {}

DeadlineWaiter::~DeadlineWaiter() { CloseHandle(timer_); }

double DeadlineWaiter::Now() const {
    LARGE_INTEGER ticks;
    QueryPerformanceCounter(&ticks);
    return static_cast<double>(ticks.QuadPart) / ticksPerSecond_;
}

void DeadlineWaiter::WaitForInput(double deadline) {
    // No deadline: the next input alone ends the wait.
    if (std::isinf(deadline)) {
        MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        return;
    }
    if (!Arm(deadline)) return;
    // Input already queued but looked at counts too, so a key that came
    // during the last pass is not left waiting until the deadline.
    MsgWaitForMultipleObjectsEx(1, &timer_, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

void DeadlineWaiter::Sleep(double deadline) {
    if (Arm(deadline)) WaitForSingleObject(timer_, INFINITE);
}

// The timer runs on the system's interrupt time, not on the performance
// counter, so it is armed with the time that is left rather than the
// deadline itself. Re-arming resets a signal nobody waited for.
bool DeadlineWaiter::Arm(double deadline) {
    const double left = deadline - Now();
    if (!(left > 0)) return false;
    LARGE_INTEGER due;
    // Negative: relative, in units of 100 ns, rounded up so it never ends early.
    due.QuadPart = -static_cast<LONGLONG>(std::ceil(left * 1e7));
    if (!SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE)) {
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                                "SetWaitableTimer");
    }
    return true;
}
