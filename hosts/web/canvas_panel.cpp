// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/web/canvas_panel.h"

#include "hosts/web/page.h"

// Forwards measuring and drawing to the page under the panel's canvas number, turning corner
// coordinates into sizes.
std::int32_t CanvasPanel::InteriorWidth() const { return page::MeasureCanvas(canvas_, false); }

std::int32_t CanvasPanel::InteriorHeight() const { return page::MeasureCanvas(canvas_, true); }

std::int32_t CanvasPanel::BackColor() const { return PanelBackColor; }

void CanvasPanel::FillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                           std::int32_t color) {
    // The far edges are exclusive: 2 to 5 is three pixels wide. Empty rectangles queue nothing.
    if (x2 <= x1 || y2 <= y1) return;
    page::FillRect(canvas_, x1, y1, x2 - x1, y2 - y1, color);
}
