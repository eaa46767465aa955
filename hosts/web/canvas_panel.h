// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/platform.h"
#include "ui/window.h"

// A drawing panel on one of the page's canvases. The canvas holds device
// pixels, so its interior is measured in them and every cell frame is one
// device pixel wide at any zoom; the canvas keeps what is drawn into it.
class CanvasPanel : public Panel {
public:
    enum class Canvas { Play = 0, Next = 1 };

    explicit CanvasPanel(Canvas canvas) : canvas_(static_cast<std::int32_t>(canvas)) {}

    // Measuring takes up the zoom of the moment, so a game started after a
    // zoom draws sharp again; it is done once at every game start.
    std::int32_t InteriorWidth() const override;
    std::int32_t InteriorHeight() const override;
    std::int32_t BackColor() const override;
    void FillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                  std::int32_t color) override;

private:
    std::int32_t canvas_;
};
