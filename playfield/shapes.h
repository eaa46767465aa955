// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

inline constexpr std::int32_t ShapeCount = 10;

// Fills PieceCells with shape 0..9 in its starting orientation.
void MakeShape(std::int32_t shape);

// Quarter turns of PieceCells about the centre of the box; each is the exact
// inverse of the other.
void TurnClockwise();
void TurnCounterClockwise();

// Writes the ring places of the 3x3 box into RingMap.
void FillRingMap();

// Whether box cell (c, r) of the falling piece is occupied.
bool BoxCellOccupied(std::int32_t c, std::int32_t r);
