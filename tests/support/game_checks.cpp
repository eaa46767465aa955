// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/game_checks.h"

#include <sstream>

#include "game/game_loop.h"
#include "playfield/board.h"
#include "playfield/state.h"

namespace {

// Drives a whole game through the game loop's own calls and recounts the grid after each step.
// PlayCheckedGame carries the expected block total and points from piece to piece, and CheckBoard
// compares that total with the cells it finds, returning an empty string when walls, codes and
// count all hold.
std::string CheckBoard(int expectedBlocks) {
    int blocks = 0;
    for (std::int32_t y = 1; y <= BoardHeight + 3; ++y) {
        for (std::int32_t x = Grid::FirstColumn; x <= BoardWidth + 2; ++x) {
            const std::int32_t code = Board(x, y);
            const bool wall = x < 1 || x > BoardWidth || y > BoardHeight;
            if (wall && code != WallCode) return "wall changed";
            if (!wall && (code < 0 || code > 3)) return "bad cell code";
            blocks += code > 0;
        }
    }
    if (blocks != expectedBlocks) {
        std::ostringstream out;
        out << blocks << " blocks on the board, " << expectedBlocks << " expected";
        return out.str();
    }
    return {};
}

int PieceCellCount() {
    int cells = 0;
    for (std::int32_t flag : PieceCells) cells += flag;
    return cells;
}

}  // namespace

std::string PlayCheckedGame() {
    StartGame();
    int blocks = 0;
    std::int64_t points = 0;
    while (SpawnPiece()) {
        const int cells = PieceCellCount();
        // The piece is taken out between fall steps.
        while (FallStep()) {
            if (!PieceFits()) return "falling piece does not fit where it stands";
            if (PieceCellCount() != cells) return "piece changed its number of cells";
            if (auto fault = CheckBoard(blocks); !fault.empty()) return fault;
        }
        const bool goesOn = Land();
        // A landing adds the piece's cells and each cleared row takes away a full width: 4 cells
        // clearing one row of 12 change the total by -8.
        blocks += cells - BoardWidth * RowsCleared;
        // One row is worth 100, two 600, three 1100.
        if (RowsCleared > 0) points += 100 + 500 * (RowsCleared - 1);
        if (auto fault = CheckBoard(blocks); !fault.empty()) return "after landing: " + fault;
        if (Score != points) return "score is not the sum of the landings' points";
        // Land returning false is accepted as an ending only once the score has reached its limit.
        if (!goesOn) return Score >= ScoreLimit ? "" : "game ended below the score limit";
    }
    if (PieceFits()) return "game ended although the new piece fits";
    return {};
}
