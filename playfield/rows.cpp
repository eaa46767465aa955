// SPDX-License-Identifier: GPL-3.0-or-later
#include "playfield/rows.h"

#include <utility>
#include <vector>

#include "playfield/event_processing.h"
#include "ui/cell_drawing.h"

namespace {

void SetCell(std::int32_t x, std::int32_t y, std::int32_t code) {
    Board(x, y) = code;
    DrawCell(x, y, code);
}

bool RowIsFull(std::int32_t y) {
    for (std::int32_t x = 1; x <= BoardWidth; ++x) {
        if (Board(x, y) <= 0) return false;
    }
    return true;
}

// Scans bottom-up; after a removal the same row index is examined again, as it
// now holds the row that was above it.
std::int32_t RemoveFullRows() {
    std::int32_t removed = 0;
    for (std::int32_t y = BoardHeight; y >= 1; --y) {
        if (!RowIsFull(y)) continue;
        ++removed;
        if (y > 1) {
            for (std::int32_t r = y; r >= 2; --r) {
                for (std::int32_t x = 1; x <= BoardWidth; ++x) SetCell(x, r, Board(x, r - 1));
            }
            ++y;
        }
        for (std::int32_t x = 1; x <= BoardWidth; ++x) SetCell(x, 1, 0);
        ProcessWindowEvents();
    }
    return removed;
}

void MarkGroundedGroups(Grid& work) {
    for (std::int32_t x = 1; x <= BoardWidth; ++x) {
        if (work(x, BoardHeight) > 0) MarkGroup(work, x, BoardHeight, GroundedMark);
    }
}

// Marks the group of the lowest loose block, leftmost in its row; false when
// no loose block is left.
bool MarkLowestLooseGroup(Grid& work) {
    for (std::int32_t y = BoardHeight - 1; y >= 1; --y) {
        for (std::int32_t x = 1; x <= BoardWidth; ++x) {
            if (work(x, y) > 0) {
                MarkGroup(work, x, y, FallingMark);
                return true;
            }
        }
    }
    return false;
}

// Empty cells under (x, y) down to the next block that is not the falling
// group's, or to the floor; the group's own cells move along and do not count.
std::int32_t FreeDepthBelow(const Grid& work, std::int32_t x, std::int32_t y) {
    std::int32_t depth = 0;
    for (std::int32_t r = y + 1; r <= BoardHeight; ++r) {
        const std::int32_t code = work(x, r);
        if (code == GroundedMark || code > 0) break;
        if (code == 0) ++depth;
    }
    return depth;
}

// The group falls by the least free depth under any of its cells that rests on
// something other than itself. Measuring under each column's lowest cell alone
// would let a group that wraps around a foreign block come down onto it.
std::int32_t DropDistance(const Grid& work) {
    std::int32_t distance = BoardHeight;
    for (std::int32_t x = 1; x <= BoardWidth; ++x) {
        for (std::int32_t y = BoardHeight - 1; y >= 1; --y) {
            if (work(x, y) != FallingMark || work(x, y + 1) == FallingMark) continue;
            const std::int32_t depth = FreeDepthBelow(work, x, y);
            if (depth > 0 && depth < distance) distance = depth;
        }
    }
    return distance;
}

// Bottom-up in every column, so no cell of the group is overwritten before it
// has moved.
void MoveGroup(const Grid& work, std::int32_t distance) {
    for (std::int32_t x = 1; x <= BoardWidth; ++x) {
        for (std::int32_t y = BoardHeight - 1; y >= 1; --y) {
            if (work(x, y) != FallingMark) continue;
            const std::int32_t code = Board(x, y);
            SetCell(x, y, 0);
            SetCell(x, y + distance, code);
        }
    }
}

}  // namespace

void ClearFullRows(std::int32_t& rows) {
    const std::int32_t removed = RemoveFullRows();
    if (removed == 0) return;
    rows += removed;
    for (;;) {
        Grid work = Board;
        MarkGroundedGroups(work);
        if (!MarkLowestLooseGroup(work)) break;
        MoveGroup(work, DropDistance(work));
        ProcessWindowEvents();
    }
    ClearFullRows(rows);
}

void MarkGroup(Grid& grid, std::int32_t x, std::int32_t y, std::int32_t mark) {
    // Each block is marked as it is pushed, so it is pushed at most once.
    std::vector<std::pair<std::int32_t, std::int32_t>> stack(
        static_cast<std::size_t>(BoardWidth * BoardHeight + 1));
    std::size_t top = 0;
    if (grid(x, y) <= 0) return;
    const auto tryCell = [&](std::int32_t cx, std::int32_t cy) {
        if (grid(cx, cy) <= 0) return;
        grid(cx, cy) = mark;
        stack[top++] = {cx, cy};
    };
    for (;;) {
        if (y > 1) tryCell(x, y - 1);
        if (x < BoardWidth) tryCell(x + 1, y);
        if (y < BoardHeight) tryCell(x, y + 1);
        if (x > 1) tryCell(x - 1, y);
        if (top == 0) {
            grid(x, y) = mark;
            return;
        }
        --top;
        x = stack[top].first;
        y = stack[top].second;
    }
}
