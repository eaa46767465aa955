// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one way a key reaches the game: every host hands each key-down of its
// window here, whatever the modifiers, and then passes the key on unchanged.

#include <array>
#include <cstdint>
#include <string_view>

struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// A key that never reaches the latch, on any host, and why.
struct KeptKey {
    std::int16_t virtualKey;
    bool ctrl;
    std::string_view reason;
};

// The menu items' shortcuts choose their item, as a click would; they are the
// window's commands and not keys for the game.
extern const std::array<KeptKey, 2> KeptKeys;

bool KeptFromLatch(std::int32_t virtualKey, KeyModifiers modifiers);

// Stores the key's Windows virtual-key code in LastKey, over any code the game
// has not read yet, unless the key is kept; true when it was stored.
bool KeyDown(std::int32_t virtualKey, KeyModifiers modifiers = {});
