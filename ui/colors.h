// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one conversion of the logic's 0x00BBGGRR colours for the hosts that
// speak red, green and blue.

#include <cstdint>

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

constexpr Rgb ToRgb(std::int32_t color) {
    return {static_cast<std::uint8_t>(color & 0xff), static_cast<std::uint8_t>((color >> 8) & 0xff),
            static_cast<std::uint8_t>((color >> 16) & 0xff)};
}
