// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/board.h"

#include "playfield/event_processing.h"
#include "playfield/redraw.h"
#include "playfield/shapes.h"
#include "playfield/state.h"
#include "ui/cell_drawing.h"

void InitBoard() {
    const BoardUnderConstruction building;
    ComputeCellGeometry(BoardWidth, BoardHeight);
    FillRingMap();
    Board.Resize(BoardWidth, BoardHeight, 0);
    for (std::int32_t y = 1; y <= BoardHeight + 3; ++y) {
        for (std::int32_t x = Grid::FirstColumn; x <= BoardWidth + 2; ++x) Board(x, y) = WallCode;
        ProcessWindowEvents();
    }
    for (std::int32_t y = 1; y <= BoardHeight; ++y) {
        for (std::int32_t x = 1; x <= BoardWidth; ++x) {
            DrawCell(x, y, 0);
            Board(x, y) = 0;
        }
        ProcessWindowEvents();
    }
}

bool PieceFits() {
    for (std::int32_t r = 2; r >= 0; --r) {
        for (std::int32_t c = 0; c <= 2; ++c) {
            if (BoxCellOccupied(c, r) && Board(PieceX + c, PieceY + r) != 0) return false;
        }
    }
    return true;
}

namespace {

// A sideways move is blocked when any occupied box cell would move onto a
// taken board cell that the piece itself does not cover now: the cell beyond
// each row's outermost cell, and the gap of a row such as X-X, which a test of
// the outermost cells alone would let the piece slide over.
bool CanMoveBy(std::int32_t dx) {
    for (std::int32_t r = 0; r <= 2; ++r) {
        for (std::int32_t c = 0; c <= 2; ++c) {
            if (!BoxCellOccupied(c, r)) continue;
            const std::int32_t target = c + dx;
            const bool coveredByPiece = target >= 0 && target <= 2 && BoxCellOccupied(target, r);
            if (!coveredByPiece && Board(PieceX + target, PieceY + r) != 0) return false;
        }
    }
    return true;
}

}  // namespace

bool CanMoveLeft() { return CanMoveBy(-1); }

bool CanMoveRight() { return CanMoveBy(1); }

void RotatePiece() {
    TurnClockwise();
    const std::int32_t s = PieceX;
    const struct {
        std::int32_t column;
        bool allowed;
    } tries[] = {
        {s, true},
        {s - 1, s >= 2},
        {s - 2, s >= 3},
        {s + 1, s <= BoardWidth - 1},
        {s + 2, s <= BoardWidth - 2},
    };
    for (const auto& attempt : tries) {
        if (!attempt.allowed) continue;
        PieceX = attempt.column;
        if (PieceFits()) return;
    }
    TurnCounterClockwise();
    PieceX = s;
}

void DrawPiece(std::int32_t colour) {
    for (std::int32_t r = 0; r <= 2; ++r) {
        for (std::int32_t c = 0; c <= 2; ++c) {
            if (!BoxCellOccupied(c, r)) continue;
            DrawCell(PieceX + c, PieceY + r, colour);
            Board(PieceX + c, PieceY + r) = colour;
        }
    }
}
