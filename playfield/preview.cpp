// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/preview.h"

#include "playfield/shapes.h"
#include "ui/cell_drawing.h"

// Blanks the centre cells first, so no cell of an earlier shape remains, then draws box cell (0,
// 0) at preview cell (2, 2).
void DrawNextPiece(std::int32_t colour) {
    for (std::int32_t row = 2; row <= 4; ++row) {
        for (std::int32_t column = 2; column <= 4; ++column) DrawNextCell(column, row, 0);
    }
    for (std::int32_t r = 0; r <= 2; ++r) {
        for (std::int32_t c = 0; c <= 2; ++c) {
            if (BoxCellOccupied(c, r)) DrawNextCell(c + 2, r + 2, colour);
        }
    }
}
