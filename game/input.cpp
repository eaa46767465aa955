// SPDX-License-Identifier: GPL-3.0-or-later
// The key latch as the hosts fill it.
#include <algorithm>

#include "platform/logic.h"
#include "playfield/state.h"
#include "ui/window.h"

namespace {

bool IsOfferedShortcut(std::int32_t virtualKey, bool ctrl) {
    return std::any_of(MenuBar.begin(), MenuBar.end(), [&](const Menu& menu) {
        return std::any_of(menu.items.begin(), menu.items.end(), [&](const MenuItem& item) {
            return item.shortcut.virtualKey == virtualKey && item.shortcut.ctrl == ctrl;
        });
    });
}

}  // namespace

bool KeyDown(std::int32_t virtualKey, bool ctrl, MenuShortcuts shortcuts) {
    // A shortcut chooses its menu item, as a click would; it is the window's
    // command and not a key for the game.
    if (shortcuts == MenuShortcuts::Offered && IsOfferedShortcut(virtualKey, ctrl)) return false;
    LastKey = static_cast<std::int16_t>(virtualKey);
    return true;
}

bool KeyWaiting() { return LastKey != 0; }
