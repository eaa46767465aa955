// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "playfield/state.h"

// Marks in the cascade's work copy of Board; never stored in Board itself.
inline constexpr std::int32_t GroundedMark = -1;
inline constexpr std::int32_t FallingMark = -2;

// Removes every full row, lets each loose group of blocks fall as a rigid unit,
// one group at a time, and repeats until no row is full. Adds the number of
// rows removed to rows.
void ClearFullRows(std::int32_t& rows);

// Writes mark into every cell of the group of blocks (code > 0, joined through
// shared sides) that holds (x, y). Changes nothing when (x, y) holds no block.
void MarkGroup(Grid& grid, std::int32_t x, std::int32_t y, std::int32_t mark);
