// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every call a host may make into the logic; what the logic asks of the host
// in turn is platform.h. A host includes these two, platform/ and ui/, and
// nothing of game/ or playfield/.

#include <cstdint>

// The program: shows the window and plays game after game. It never returns;
// the program ends inside it or from the window.
[[noreturn]] void Main();

// Shows the window and plays games until the player declines another, then
// returns, for a host that outlives its games (the page).
void PlayUntilDeclined();

// Whether the host's menus offer their items' shortcuts (Ctrl+Q, F1). Where
// they do, those keys are the window's commands and never reach the latch.
enum class MenuShortcuts { Offered, None };

// A key-down of the window, as its Windows virtual-key code: stored in the
// latch over any key the game has not taken yet, unless it is a shortcut the
// menus offer. True when it was stored. Every host hands every key-down here
// and then passes the key on unchanged.
bool KeyDown(std::int32_t virtualKey, bool ctrl, MenuShortcuts shortcuts);

// Whether the last stored key still waits for the game to take it.
bool KeyWaiting();

// The panels changed their device pixels mid-game (a new scale, a moved
// window, a turned phone): safe from anywhere, even inside the host's event
// processing. Every cell is drawn anew at the new size.
void PanelsResized();

// The playfield's size in cells, for a host that lays out controls over it.
std::int32_t PlayfieldColumns();
std::int32_t PlayfieldRows();
