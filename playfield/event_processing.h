// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's two ways of letting the window run: both return only once no
// hold is left (HoldsGame), so neither a fall step nor a key runs during one.

// Handles what is pending and returns at once unless the window holds.
void ProcessWindowEvents();
// Waits for an event or the deadline, handles what came, then waits out a
// hold like ProcessWindowEvents.
void WaitForWindowEvents(double deadline);
