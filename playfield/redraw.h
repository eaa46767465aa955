// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A host's panels changed their pixel size mid-game (a new scale, a moved
// window, a turned phone): it says so, from anywhere, even inside its event
// processing. Every cell is then drawn anew from Board at the new size, at
// once while Board is whole, or as soon as InitBoard has built it.
void PanelsResized();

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
