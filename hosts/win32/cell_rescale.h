// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class CellPanel;

// The cells both panels show, read back from their images, so that a change
// of scale can draw them again at the new cell size. It reads nothing of the
// game: only what is on the screen.
class ShownCells {
public:
    // Reads the cells at the cell geometry in use; empty before the first game.
    ShownCells(const CellPanel& play, const CellPanel& next);
    // Measures the cells anew from the panels as they are now and draws every
    // cell that shows a block at that size; the images start blank.
    void RedrawAtNewSize() const;

private:
    struct Grid {
        std::int32_t columns = 0;
        std::int32_t rows = 0;
        std::vector<std::int32_t> codes;
    };
    static Grid Read(const CellPanel& panel, std::int32_t width, std::int32_t height,
                     std::int32_t columns, std::int32_t rows);
    static void Draw(const Grid& grid,
                     const std::function<void(std::int32_t, std::int32_t, std::int32_t)>& draw);

    Grid play_;
    Grid next_;
};
