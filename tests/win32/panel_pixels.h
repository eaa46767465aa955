// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

// What a panel shows: its client area, painted first where anything is
// due, copied off the window as the screen would get it.
class PanelPixels {
public:
    explicit PanelPixels(HWND panel);

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    // The colour at a pixel of the interior, 0x00BBGGRR; -1 outside it.
    std::int32_t At(std::int32_t x, std::int32_t y) const;

private:
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    // Top-down rows of 0x00RRGGBB.
    std::vector<std::uint32_t> rows_;
};
