// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A host's notice that the panels changed (PanelsResized, platform/logic.h)
// redraws every cell from Board at once while Board is whole, or as soon as
// InitBoard has built it.

// Measures the cell geometry anew and draws every playfield cell from Board
// and the next piece's preview at the new size. The game's state is
// unchanged. Before the first game it does nothing.
void RedrawAllCells();

// While InitBoard fills the grid, Board holds walls where the playfield will
// be; a redraw asked for meanwhile waits until it is done.
class BoardUnderConstruction {
public:
    BoardUnderConstruction();
    ~BoardUnderConstruction();
    BoardUnderConstruction(const BoardUnderConstruction&) = delete;
    BoardUnderConstruction& operator=(const BoardUnderConstruction&) = delete;
};
