// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Module-level game state: one instance of each, shared by the playfield and
// the game loop. InitBoard rebuilds the board part of it at every game start.
// The cell geometry belongs to the cell drawing (ui/cell_drawing.h), which
// reads nothing of this.

#include <array>
#include <cstdint>
#include <vector>

// Cell codes of Board:
//   -9  wall margin, never changed during a game
//    0  empty playfield cell
//  1-3  a block of that colour index (a settled block, or the falling piece
//       while it is drawn)
inline constexpr std::int32_t WallCode = -9;

// The grid with its wall margin: columns -1 .. width + 2, rows 1 .. height + 3.
// The margin is exactly as wide as the piece's 3x3 box can reach past the
// playfield, so no placement test needs a bounds check.
class Grid {
public:
    static constexpr std::int32_t FirstColumn = -1;
    static constexpr std::int32_t FirstRow = 1;

    void Resize(std::int32_t width, std::int32_t height, std::int32_t fill);

    std::int32_t& operator()(std::int32_t x, std::int32_t y) { return cells_[Index(x, y)]; }
    std::int32_t operator()(std::int32_t x, std::int32_t y) const { return cells_[Index(x, y)]; }

    bool operator==(const Grid&) const = default;

private:
    // Column index fastest, so a row's cells lie side by side.
    std::size_t Index(std::int32_t x, std::int32_t y) const {
        return static_cast<std::size_t>((y - FirstRow) * Stride() + (x - FirstColumn));
    }
    std::int32_t Stride() const { return width_ + 4; }

    std::int32_t width_ = 0;
    std::vector<std::int32_t> cells_;
};

// The 3x3 piece box as nine flags indexed by ring place: the border cells
// clockwise from the top-left corner, the centre last. A quarter turn is then a
// shift of the eight border flags by two places.
//
//        c=0 c=1 c=2
//   r=0   0   1   2
//   r=1   7   8   3
//   r=2   6   5   4
using PieceFlags = std::array<std::int32_t, 9>;

// Box column and box row to ring place.
class BoxRingMap {
public:
    std::int32_t& operator()(std::int32_t c, std::int32_t r) { return places_[r][c]; }
    std::int32_t operator()(std::int32_t c, std::int32_t r) const { return places_[r][c]; }

private:
    std::array<std::array<std::int32_t, 3>, 3> places_{};
};

// Playfield
extern std::int32_t BoardWidth;
extern std::int32_t BoardHeight;
extern Grid Board;

// Falling piece: box cell (c, r) lies at Board(PieceX + c, PieceY + r).
extern PieceFlags PieceCells;
extern BoxRingMap RingMap;
extern std::int32_t PieceX;
extern std::int32_t PieceY;

// Key latch: the virtual-key code of the latest key-down, 0 when none waits.
extern std::int16_t LastKey;

// Owned by the game loop.
extern std::int32_t Score;
extern std::int32_t RowsCleared;
extern std::int32_t CurShape;
extern std::int32_t NextShape;
extern std::int32_t PieceColor;
