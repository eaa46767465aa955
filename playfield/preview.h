// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Draws the piece that PieceCells holds into the centre 3x3 of the preview.
void DrawNextPiece(std::int32_t colour);
