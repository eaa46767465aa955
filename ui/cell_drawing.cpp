// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cell_drawing.h"

#include "platform/host.h"

// Turns grid cells into filled rectangles on the host's two panels. ComputeCellGeometry must run
// before the first drawing, because DrawCell and DrawNextCell take sizes and background from these
// globals, which start at zero, and must run again when a panel changes size.
std::int32_t CellWidth = 0;
std::int32_t CellHeight = 0;
std::int32_t PlayBackColor = 0;
std::int32_t NextCellWidth = 0;
std::int32_t NextCellHeight = 0;
std::int32_t NextBackColor = 0;

std::int32_t BlockColor(std::int32_t code) {
    switch (code) {
        case 1:
            return 0xFF00FF;
        case 2:
            return 0x00FFFF;
        // Code 3 lands here, as does any code other than 1 and 2.
        default:
            return 0x00FF00;
    }
}

void ComputeCellGeometry(std::int32_t columns, std::int32_t rows) {
    Panel& play = Host().PlayPanel();
    Panel& next = Host().NextPanel();
    // Whole-number division, so columns and rows must not be zero; 290 pixels over 12 columns give
    // cells of 24 and leave 2 pixels over at the right.
    CellWidth = play.InteriorWidth() / columns;
    CellHeight = play.InteriorHeight() / rows;
    PlayBackColor = play.BackColor();
    NextCellWidth = next.InteriorWidth() / PreviewGridSize;
    NextCellHeight = next.InteriorHeight() / PreviewGridSize;
    NextBackColor = next.BackColor();
}

namespace {

void DrawCellOn(Panel& panel, std::int32_t width, std::int32_t height, std::int32_t backColor,
                std::int32_t x, std::int32_t y, std::int32_t code) {
    // Cells count from 1 and the right and bottom edges are exclusive: at width 24, column 3
    // covers pixels 48 to 71.
    const std::int32_t right = x * width;
    const std::int32_t bottom = y * height;
    const std::int32_t left = right - width;
    const std::int32_t top = bottom - height;
    if (code == 0) {
        panel.FillRect(left, top, right, bottom, backColor);
        return;
    }
    // The one-pixel outline is what the inside leaves of the whole cell
    // filled black: two operations a cell, and the outline always first.
    panel.FillRect(left, top, right, bottom, OutlineColor);
    panel.FillRect(left + 1, top + 1, right - 1, bottom - 1, BlockColor(code));
}

}  // namespace

void DrawCell(std::int32_t x, std::int32_t y, std::int32_t code) {
    DrawCellOn(Host().PlayPanel(), CellWidth, CellHeight, PlayBackColor, x, y, code);
}

void DrawNextCell(std::int32_t x, std::int32_t y, std::int32_t code) {
    DrawCellOn(Host().NextPanel(), NextCellWidth, NextCellHeight, NextBackColor, x, y, code);
}
