// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Measures how late fall-step waits return after their deadline and how long a
// key waits between reaching the toolkit and reaching the game. Compiled in
// only for the benchmark build; the shipped program carries none of it.
#ifdef TARNIB_FALL_PROBE
void ProbeInstall();
void ProbeEventsHandled();
void ProbeWaitReturned(double deadline, double now);
void ProbeReport();
#else
inline void ProbeInstall() {}
inline void ProbeEventsHandled() {}
inline void ProbeWaitReturned(double, double) {}
inline void ProbeReport() {}
#endif
