// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/redraw.h"

#include "platform/logic.h"
#include "playfield/preview.h"
#include "playfield/shapes.h"
#include "playfield/state.h"
#include "ui/cell_drawing.h"

namespace {

bool building = false;
bool redrawWaits = false;

}  // namespace

void PanelsResized() {
    if (building) {
        redrawWaits = true;
        return;
    }
    RedrawAllCells();
}

void RedrawAllCells() {
    // No game has measured and drawn the panels yet.
    if (CellWidth == 0) return;
    ComputeCellGeometry(BoardWidth, BoardHeight);
    for (std::int32_t y = 1; y <= BoardHeight; ++y) {
        for (std::int32_t x = 1; x <= BoardWidth; ++x) DrawCell(x, y, Board(x, y));
    }
    // The preview shows the next shape in the falling piece's colour; the
    // falling piece keeps its cells as turned.
    const PieceFlags falling = PieceCells;
    MakeShape(NextShape);
    DrawNextPiece(PieceColor);
    PieceCells = falling;
}

BoardUnderConstruction::BoardUnderConstruction() { building = true; }

BoardUnderConstruction::~BoardUnderConstruction() {
    building = false;
    if (!redrawWaits) return;
    redrawWaits = false;
    RedrawAllCells();
}
