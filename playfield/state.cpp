// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/state.h"

#include "platform/logic.h"

// Holds the state that the playfield and game loop share, and sizes the grid. Resize sets the
// width before counting cells because Stride() reads it: 12 by 19 gives 16 * 22 = 352 cells, all
// overwritten with fill.
void Grid::Resize(std::int32_t width, std::int32_t height, std::int32_t fill) {
    width_ = width;
    cells_.assign(static_cast<std::size_t>(Stride() * (height + 3)), fill);
}

std::int32_t BoardWidth = 12;
std::int32_t BoardHeight = 19;
Grid Board;

PieceFlags PieceCells{};
BoxRingMap RingMap;
std::int32_t PieceX = 0;
std::int32_t PieceY = 0;

std::int16_t LastKey = 0;

std::int32_t Score = 0;
std::int32_t RowsCleared = 0;
std::int32_t CurShape = 0;
std::int32_t NextShape = 0;
std::int32_t PieceColor = 1;

std::int32_t PlayfieldColumns() { return BoardWidth; }

std::int32_t PlayfieldRows() { return BoardHeight; }
