// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Colours are 0x00BBGGRR.
inline constexpr std::int32_t OutlineColor = 0x000000;
std::int32_t BlockColor(std::int32_t code);

// Sets CellWidth .. NextBackColor from the two panels.
void ComputeCellGeometry();

// Draw one cell for its code: 0 empty, 1..3 a framed block of that colour.
void DrawCell(std::int32_t x, std::int32_t y, std::int32_t code);      // playfield, 1-based
void DrawNextCell(std::int32_t x, std::int32_t y, std::int32_t code);  // preview grid 5x5

// Draws the piece that PieceCells holds into the centre 3x3 of the preview.
void DrawNextPiece(std::int32_t colour);

inline constexpr std::int32_t PreviewGridSize = 5;
