// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/board_checks.h"

#include <utility>
#include <vector>

#include "playfield/state.h"

// Reads the global board and changes nothing, so the checks can run at any point between moves. A
// block is any cell with a code above 0, and coordinates start at 1.
int BlockCount() {
    int count = 0;
    for (int y = 1; y <= BoardHeight; ++y) {
        for (int x = 1; x <= BoardWidth; ++x) count += Board(x, y) > 0;
    }
    return count;
}

bool HasFullRow() {
    for (int y = 1; y <= BoardHeight; ++y) {
        int taken = 0;
        for (int x = 1; x <= BoardWidth; ++x) taken += Board(x, y) > 0;
        if (taken == BoardWidth) return true;
    }
    return false;
}

bool HasLooseBlock() {
    // Two extra places each way let the coordinates from 1 serve as indexes.
    std::vector<std::vector<bool>> grounded(static_cast<std::size_t>(BoardWidth + 2),
                                            std::vector<bool>(BoardHeight + 2));
    std::vector<std::pair<int, int>> open;
    // The fill starts from the whole bottom row; empty cells are dropped when popped.
    for (int x = 1; x <= BoardWidth; ++x) open.push_back({x, BoardHeight});
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        if (x < 1 || x > BoardWidth || y < 1 || y > BoardHeight) continue;
        // Without the grounded test, two neighbouring blocks would push each other forever.
        if (grounded[x][y] || Board(x, y) <= 0) continue;
        grounded[x][y] = true;
        open.insert(open.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    for (int y = 1; y <= BoardHeight; ++y) {
        for (int x = 1; x <= BoardWidth; ++x) {
            if (Board(x, y) > 0 && !grounded[x][y]) return true;
        }
    }
    return false;
}

bool WallsIntact() {
    // The margin checked is three rows below the playfield and two columns to its right; nothing
    // above row 1 is looked at.
    for (int y = 1; y <= BoardHeight + 3; ++y) {
        for (int x = Grid::FirstColumn; x <= BoardWidth + 2; ++x) {
            const bool wall = x < 1 || x > BoardWidth || y > BoardHeight;
            if (wall && Board(x, y) != WallCode) return false;
        }
    }
    return true;
}
