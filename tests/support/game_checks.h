// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// Plays one whole game on the current FakePlatform with the keys already
// scripted, checking after every fall step and every landing that no block
// appeared or vanished but by the rules, the walls are intact, the piece fits
// where it stands and the score is the sum of the landings' points. Gives back
// an empty string, or what went wrong first.
std::string PlayCheckedGame();
