// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/event_processing.h"

#include <limits>

#include "platform/host.h"
#include "ui/window.h"

namespace {

// Runs the window's events for the game, then keeps waiting without a deadline, rechecking after
// each wait, until HoldsGame finds no hold left.
void WaitOutHolds() {
    while (HoldsGame(Host().Holds())) {
        Host().WaitForEvents(std::numeric_limits<double>::infinity());
    }
}

}  // namespace

void ProcessWindowEvents() {
    Host().ProcessEvents();
    WaitOutHolds();
}

void WaitForWindowEvents(double deadline) {
    Host().WaitForEvents(deadline);
    WaitOutHolds();
}
