// SPDX-License-Identifier: GPL-3.0-or-later
// Every key-down reaches the latch with its code, whatever the modifiers,
// except a menu shortcut on a host whose menus offer it.
#include <gtest/gtest.h>

#include "platform/logic.h"
#include "playfield/state.h"

namespace {

TEST(InputTest, KeysReachTheLatchUnlessTheyAreAnOfferedMenuShortcut) {
    const struct {
        const char* what;
        std::int32_t code;
        bool ctrl;
        bool latchedWithShortcuts;
    } cases[] = {
        {"Left", 37, false, true},      {"Ctrl+Right", 39, true, true}, {"Tab", 9, false, true},
        {"Alt alone", 18, false, true}, {"F10", 121, false, true},      {"Q", 81, false, true},
        {"Ctrl+F1", 112, true, true},   {"F1", 112, false, false},      {"Ctrl+Q", 81, true, false},
    };
    for (const auto& c : cases) {
        for (const MenuShortcuts shortcuts : {MenuShortcuts::Offered, MenuShortcuts::None}) {
            const bool latched = c.latchedWithShortcuts || shortcuts == MenuShortcuts::None;
            LastKey = 65;
            EXPECT_EQ(KeyDown(c.code, c.ctrl, shortcuts), latched) << c.what;
            EXPECT_EQ(LastKey, latched ? c.code : 65) << c.what << " changed the latch";
        }
    }
    LastKey = 0;
}

}  // namespace
