// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// For a host whose panels changed their pixel size mid-game (the window moved
// to a screen of another scale): measures the cell geometry anew and draws
// every playfield cell from Board and the next piece's preview at the new
// size. The game's state is unchanged. Before the first game it does nothing.
void RedrawAllCells();
