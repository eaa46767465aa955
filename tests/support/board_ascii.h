// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The playfield as text, one line per row from the top: '.' for an empty cell,
// '1'..'3' for a block. Tests draw boards this way and compare them as text.
std::string BoardAscii();

// Sets BoardWidth and BoardHeight from the picture, rebuilds the walls and
// fills the playfield; any other character than '1'..'3' is an empty cell.
// Draws nothing.
void BoardFromAscii(const std::vector<std::string>& rows);
