// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/input.h"

#include <algorithm>

#include "playfield/state.h"
#include "ui/window.h"

namespace {

// Decides which key-downs reach the game's latch. The kept keys are looked up in MenuBar by
// command, so a changed menu shortcut changes the kept key with it, though not the reason text
// beside it.
constexpr Shortcut ShortcutOf(MenuCommand command) {
    for (const Menu& menu : MenuBar) {
        for (const MenuItem& item : menu.items) {
            if (item.command == command) return item.shortcut;
        }
    }
    return {0, false};
}

constexpr KeptKey Kept(MenuCommand command, std::string_view reason) {
    const Shortcut shortcut = ShortcutOf(command);
    return {shortcut.virtualKey, shortcut.ctrl, reason};
}

}  // namespace

const std::array<KeptKey, 2> KeptKeys{
    Kept(MenuCommand::Exit, "Ctrl+Q is the shortcut of 退出: it ends the program"),
    Kept(MenuCommand::Topic, "F1 is the shortcut of 操作提示: it opens the help box"),
};

bool KeptFromLatch(std::int32_t virtualKey, KeyModifiers modifiers) {
    return std::any_of(KeptKeys.begin(), KeptKeys.end(), [&](const KeptKey& kept) {
        // Shift and Alt are not compared: Ctrl+Shift+Q is kept like Ctrl+Q, while Q alone or
        // Ctrl+F1 goes to the latch.
        return kept.virtualKey == virtualKey && kept.ctrl == modifiers.ctrl;
    });
}

bool KeyDown(std::int32_t virtualKey, KeyModifiers modifiers) {
    if (KeptFromLatch(virtualKey, modifiers)) return false;
    LastKey = static_cast<std::int16_t>(virtualKey);
    return true;
}
