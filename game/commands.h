// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "ui/window.h"

// The command keys are the arrows of ui/window.h.

// Results of HandleKey besides the command key itself.
inline constexpr std::int16_t SideMoveBlocked = -1;
inline constexpr std::int16_t NotACommand = -2;

inline constexpr double SideMovePause = 0.05;
inline constexpr double BlockedMovePause = 0.175;
inline constexpr double StepDownPause = 0.125;

// Carries out the command of a key taken from LastKey. The piece is drawn and
// fits where it stands on entry; after a command it is left taken out, for the
// game loop to test and draw again.
std::int16_t HandleKey(std::int16_t key);

// Pauses without handling any window event.
void Delay(double seconds);
