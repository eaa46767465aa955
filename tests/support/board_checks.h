// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Independent checks of the board's state after rows were cleared.
int BlockCount();
bool HasFullRow();
// Whether some block has no chain of side-sharing blocks to the bottom row.
bool HasLooseBlock();
// Whether the wall margin holds the wall code and nothing else.
bool WallsIntact();
