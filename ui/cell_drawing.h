// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Cells into pixels on the two panels. This reads nothing of the playfield:
// callers pass the grid size and the codes to draw.

#include <cstdint>

// Colours are 0x00BBGGRR.
inline constexpr std::int32_t OutlineColor = 0x000000;
std::int32_t BlockColor(std::int32_t code);

// Cell geometry in pixels and the panels' background colours, measured at
// every game start.
extern std::int32_t CellWidth;
extern std::int32_t CellHeight;
extern std::int32_t PlayBackColor;
extern std::int32_t NextCellWidth;
extern std::int32_t NextCellHeight;
extern std::int32_t NextBackColor;

inline constexpr std::int32_t PreviewGridSize = 5;

// Sets CellWidth .. NextBackColor from the two panels, for a playfield of
// columns x rows cells.
void ComputeCellGeometry(std::int32_t columns, std::int32_t rows);

// Draw one cell for its code: 0 empty, 1..3 a framed block of that colour.
void DrawCell(std::int32_t x, std::int32_t y, std::int32_t code);      // playfield, 1-based
void DrawNextCell(std::int32_t x, std::int32_t y, std::int32_t code);  // preview grid 5x5
