// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/key_translation.h"

#include <gtest/gtest.h>

namespace {

// Pins the codes VirtualKeyCode returns for a Qt key and its modifiers. A table fixes the exact
// code for known keys. A short list of other keys is held only to limits: a code that is not zero
// and not one of the four arrows. The cases share no state and can run in any order.
constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Keypad = Qt::KeypadModifier;

// The modifiers belong to the input because they can decide the code: Qt::Key_0 gives 48 alone and
// 96 with the keypad flag.
struct KeyCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    std::int16_t code;
};

TEST(KeyTranslationTest, MapsQtKeysToVirtualKeyCodes) {
    // A code stands for the key pressed, not the character typed, so both characters of one key
    // share a row value: semicolon and colon are both 186. Shifted digits follow the same rule,
    // with the left parenthesis giving 57 like the 9. An asterisk gives 106 with the keypad flag,
    // but 56, the code of the 8, without it.
    const KeyCase cases[] = {
        // The game's commands, from both arrow blocks.
        {Qt::Key_Left, None, 37},
        {Qt::Key_Up, None, 38},
        {Qt::Key_Right, None, 39},
        {Qt::Key_Down, None, 40},
        {Qt::Key_Left, Keypad, 37},
        {Qt::Key_Up, Keypad, 38},
        {Qt::Key_Right, Keypad, 39},
        {Qt::Key_Down, Keypad, 40},
        // Ranges, at both ends.
        {Qt::Key_A, None, 65},
        {Qt::Key_Z, None, 90},
        {Qt::Key_0, None, 48},
        {Qt::Key_9, None, 57},
        {Qt::Key_F1, None, 112},
        {Qt::Key_F12, None, 123},
        {Qt::Key_F24, None, 135},
        {Qt::Key_0, Keypad, 96},
        {Qt::Key_9, Keypad, 105},
        // Keypad operators, and the same characters on the main keyboard.
        {Qt::Key_Asterisk, Keypad, 106},
        {Qt::Key_Plus, Keypad, 107},
        {Qt::Key_Minus, Keypad, 109},
        {Qt::Key_Period, Keypad, 110},
        {Qt::Key_Slash, Keypad, 111},
        {Qt::Key_Asterisk, None, 56},
        {Qt::Key_Plus, None, 187},
        {Qt::Key_Minus, None, 189},
        {Qt::Key_Period, None, 190},
        {Qt::Key_Slash, None, 191},
        // Navigation on the keypad is the same key as elsewhere.
        {Qt::Key_Home, Keypad, 36},
        {Qt::Key_Enter, Keypad, 13},
        {Qt::Key_Space, None, 32},
        {Qt::Key_Return, None, 13},
        {Qt::Key_Escape, None, 27},
        {Qt::Key_Tab, None, 9},
        {Qt::Key_Backtab, Qt::ShiftModifier, 9},
        {Qt::Key_Backspace, None, 8},
        {Qt::Key_Shift, Qt::ShiftModifier, 16},
        {Qt::Key_Control, Qt::ControlModifier, 17},
        {Qt::Key_Alt, Qt::AltModifier, 18},
        {Qt::Key_Meta, Qt::MetaModifier, 91},
        {Qt::Key_CapsLock, None, 20},
        {Qt::Key_Pause, None, 19},
        {Qt::Key_PageUp, None, 33},
        {Qt::Key_PageDown, None, 34},
        {Qt::Key_End, None, 35},
        {Qt::Key_Home, None, 36},
        {Qt::Key_Insert, None, 45},
        {Qt::Key_Delete, None, 46},
        {Qt::Key_Print, None, 44},
        {Qt::Key_NumLock, None, 144},
        {Qt::Key_ScrollLock, None, 145},
        {Qt::Key_Menu, None, 93},
        // Punctuation keys, unshifted and shifted.
        {Qt::Key_Semicolon, None, 186},
        {Qt::Key_Colon, Qt::ShiftModifier, 186},
        {Qt::Key_Equal, None, 187},
        {Qt::Key_Comma, None, 188},
        {Qt::Key_Less, Qt::ShiftModifier, 188},
        {Qt::Key_Underscore, Qt::ShiftModifier, 189},
        {Qt::Key_Greater, Qt::ShiftModifier, 190},
        {Qt::Key_Question, Qt::ShiftModifier, 191},
        {Qt::Key_QuoteLeft, None, 192},
        {Qt::Key_AsciiTilde, Qt::ShiftModifier, 192},
        {Qt::Key_BracketLeft, None, 219},
        {Qt::Key_BraceLeft, Qt::ShiftModifier, 219},
        {Qt::Key_Backslash, None, 220},
        {Qt::Key_Bar, Qt::ShiftModifier, 220},
        {Qt::Key_BracketRight, None, 221},
        {Qt::Key_BraceRight, Qt::ShiftModifier, 221},
        {Qt::Key_Apostrophe, None, 222},
        {Qt::Key_QuoteDbl, Qt::ShiftModifier, 222},
        {Qt::Key_Exclam, Qt::ShiftModifier, 49},
        {Qt::Key_At, Qt::ShiftModifier, 50},
        {Qt::Key_ParenLeft, Qt::ShiftModifier, 57},
        {Qt::Key_ParenRight, Qt::ShiftModifier, 48},
        // Modifiers change nothing.
        {Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 37},
        {Qt::Key_A, Qt::ShiftModifier, 65},
    };
    for (const KeyCase& c : cases) {
        // A wrong row does not stop the loop, so one run lists all mismatches. std::hex stays in
        // force on the stream, so the modifiers are printed in hex too.
        EXPECT_EQ(VirtualKeyCode(c.key, c.modifiers), c.code)
            << "key 0x" << std::hex << c.key << " modifiers 0x" << c.modifiers.toInt();
    }
}

// Any key must reach the latch as a key, but never as a command.
TEST(KeyTranslationTest, OtherKeysGetACodeThatIsNoArrow) {
    // The int casts give the list one element type, which the loop needs to deduce it beside the
    // plain number. Qt::Key_unknown is 0x01FFFFFF, too large for the 16-bit result, while 0x4E2D
    // is 20013 and would fit.
    for (const int key : {int(Qt::Key_unknown), int(Qt::Key_Clear), int(Qt::Key_Eacute),
                          int(Qt::Key_VolumeUp), 0x4E2D /* a CJK character */}) {
        const std::int16_t code = VirtualKeyCode(key, Qt::NoModifier);
        EXPECT_NE(code, 0) << std::hex << key;
        // Codes 37 to 40 are left, up, right and down in the table above; the neighbours 36 and 41
        // would pass.
        EXPECT_TRUE(code < 37 || code > 40) << std::hex << key;
    }
}

}  // namespace
