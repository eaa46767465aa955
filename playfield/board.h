// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Rebuilds Board for BoardWidth x BoardHeight with its walls, the cell geometry
// and RingMap, and draws the empty playfield.
void InitBoard();

// Placement tests. They read the board with the piece taken out and change
// nothing.
bool PieceFits();
bool CanMoveLeft();
bool CanMoveRight();

// Turns the piece clockwise with wall kicks; where no tried column fits, the
// piece keeps its old cells and column.
void RotatePiece();

// Writes colour 1..3 (or 0 to take the piece out) under the piece's cells and
// draws them.
void DrawPiece(std::int32_t colour);
