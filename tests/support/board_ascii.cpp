// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/board_ascii.h"

#include "playfield/shapes.h"
#include "playfield/state.h"

// Turns the global board into text and text back into a board. Only codes 1 to 3 survive the round
// trip, as 4 to 9 are printed but read back as empty.
std::string BoardAscii() {
    std::string text;
    for (std::int32_t y = 1; y <= BoardHeight; ++y) {
        for (std::int32_t x = 1; x <= BoardWidth; ++x) {
            const std::int32_t code = Board(x, y);
            text += code == 0 ? '.' : code > 0 && code <= 9 ? static_cast<char>('0' + code) : '?';
        }
        text += '\n';
    }
    return text;
}

void BoardFromAscii(const std::vector<std::string>& rows) {
    BoardHeight = static_cast<std::int32_t>(rows.size());
    BoardWidth = rows.empty() ? 0 : static_cast<std::int32_t>(rows.front().size());
    FillRingMap();
    // Everything starts as wall; the loop then overwrites the playfield, leaving the code in the
    // margin.
    Board.Resize(BoardWidth, BoardHeight, WallCode);
    for (std::int32_t y = 1; y <= BoardHeight; ++y) {
        const std::string& row = rows[static_cast<std::size_t>(y - 1)];
        for (std::int32_t x = 1; x <= BoardWidth; ++x) {
            // The first row sets the width; shorter rows are padded with empty cells.
            const char ch = x <= static_cast<std::int32_t>(row.size()) ? row[x - 1] : '.';
            Board(x, y) = ch >= '1' && ch <= '3' ? ch - '0' : 0;
        }
    }
}
