// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/win32/cell_rescale.h"

#include "hosts/win32/cell_panel.h"
#include "playfield/state.h"
#include "ui/cell_drawing.h"

namespace {

// A block's inside is one of the block colours inside a black frame; anything
// else shows as an empty cell.
std::int32_t CodeAt(const CellPanel& panel, std::int32_t left, std::int32_t top, std::int32_t width,
                    std::int32_t height) {
    // A smaller cell has no room for an inside between two frame edges.
    if (width < 3 || height < 3) return 0;
    if (panel.Pixel(left, top) != OutlineColor) return 0;
    // The corner tells of a frame and the centre of its colour: a 20 by 20 cell at (40, 60) is
    // sampled at (40, 60) and (50, 70).
    const std::int32_t inside = panel.Pixel(left + width / 2, top + height / 2);
    for (std::int32_t code = 1; code <= 3; ++code) {
        if (inside == BlockColor(code)) return code;
    }
    return 0;
}

}  // namespace

ShownCells::ShownCells(const CellPanel& play, const CellPanel& next) {
    // Both grids then stay without codes, which RedrawAtNewSize takes as nothing to draw.
    if (BoardWidth <= 0 || BoardHeight <= 0 || CellWidth <= 0 || NextCellWidth <= 0) return;
    play_ = Read(play, CellWidth, CellHeight, BoardWidth, BoardHeight);
    next_ = Read(next, NextCellWidth, NextCellHeight, PreviewGridSize, PreviewGridSize);
}

void ShownCells::RedrawAtNewSize() const {
    if (play_.codes.empty()) return;
    // The board keeps the columns and rows it was read with; only the cell size is measured again.
    ComputeCellGeometry(play_.columns, play_.rows);
    Draw(play_, DrawCell);
    Draw(next_, DrawNextCell);
}

ShownCells::Grid ShownCells::Read(const CellPanel& panel, std::int32_t width, std::int32_t height,
                                  std::int32_t columns, std::int32_t rows) {
    Grid grid{columns, rows, {}};
    grid.codes.reserve(static_cast<std::size_t>(columns * rows));
    for (std::int32_t y = 1; y <= rows; ++y) {
        for (std::int32_t x = 1; x <= columns; ++x) {
            // Cells count from 1, so column 3 at a width of 20 starts at pixel 40.
            grid.codes.push_back(CodeAt(panel, (x - 1) * width, (y - 1) * height, width, height));
        }
    }
    return grid;
}

void ShownCells::Draw(const Grid& grid,
                      const std::function<void(std::int32_t, std::int32_t, std::int32_t)>& draw) {
    // Advances with x in the row order Read stored: with 10 columns, x 3 and y 2 meet codes[12].
    auto code = grid.codes.begin();
    for (std::int32_t y = 1; y <= grid.rows; ++y) {
        for (std::int32_t x = 1; x <= grid.columns; ++x, ++code) {
            if (*code != 0) draw(x, y, *code);
        }
    }
}
