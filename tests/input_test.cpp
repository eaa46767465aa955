// SPDX-License-Identifier: GPL-3.0-or-later
// Every key-down reaches the latch with its code, whatever the modifiers,
// except the menu shortcuts, which are the window's commands.
#include "game/input.h"

#include <gtest/gtest.h>

#include "playfield/state.h"

namespace {

// Sends key codes with modifiers to KeyDown and compares its return value with what happens to
// LastKey, the latch shared with the game. A latched key returns true and replaces the value; a
// menu shortcut returns false and leaves it alone. The second test checks each KeptKeys entry
// against KeptFromLatch.
TEST(InputTest, KeysReachTheLatchUnlessTheyAreAMenuShortcut) {
    constexpr KeyModifiers none{};
    constexpr KeyModifiers shift{.shift = true};
    constexpr KeyModifiers ctrl{.ctrl = true};
    constexpr KeyModifiers alt{.alt = true};
    const struct {
        const char* what;
        std::int32_t code;
        KeyModifiers modifiers;
        // Ctrl decides both shortcuts, in opposite ways: F1 is kept back without it and Q with it.
        // Shift changes neither.
        bool latched;
    } cases[] = {
        {"Left", 37, none, true},
        {"Alt+Left", 37, alt, true},
        {"Ctrl+Right", 39, ctrl, true},
        {"Shift+Up", 38, shift, true},
        {"Tab", 9, none, true},
        {"Alt alone", 18, alt, true},
        {"F10", 121, none, true},
        {"Q", 81, none, true},
        {"Ctrl+F1", 112, ctrl, true},
        {"F1", 112, none, false},
        {"Shift+F1", 112, shift, false},
        {"Ctrl+Q", 81, ctrl, false},
        {"Ctrl+Shift+Q", 81, {.shift = true, .ctrl = true}, false},
    };
    for (const auto& c : cases) {
        // No case uses code 65, so a shortcut that cleared or overwrote the latch would show.
        LastKey = 65;
        EXPECT_EQ(KeyDown(c.code, c.modifiers), c.latched) << c.what;
        EXPECT_EQ(LastKey, c.latched ? c.code : 65) << c.what << " changed the latch";
    }
    LastKey = 0;
}

TEST(InputTest, EveryKeptKeySaysWhy) {
    for (const KeptKey& kept : KeptKeys) {
        EXPECT_TRUE(KeptFromLatch(kept.virtualKey, {.ctrl = kept.ctrl}));
        EXPECT_FALSE(kept.reason.empty());
    }
}

}  // namespace
