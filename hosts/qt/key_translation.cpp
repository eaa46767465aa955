// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/key_translation.h"

#include "platform/logic.h"
#include "ui/window.h"

namespace {

// Never an arrow's code, so an unknown key is no command.
constexpr std::int16_t OtherKey = 255;

// Gives 0 for a key with no code of its own on the keypad, such as Enter or an arrow, and
// VirtualKeyCode() then goes on to the general tables. The digits run upwards from 96, so keypad 7
// gives 103.
std::int16_t KeypadCode(int key) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<std::int16_t>(96 + key - Qt::Key_0);
    switch (key) {
        case Qt::Key_Asterisk:
            return 106;
        case Qt::Key_Plus:
            return 107;
        case Qt::Key_Minus:
            return 109;
        case Qt::Key_Period:
        case Qt::Key_Comma:  // the decimal key of some layouts
            return 110;
        case Qt::Key_Slash:
            return 111;
        default:
            return 0;
    }
}

// Qt names the shifted character, Windows the key that bears it.
std::int16_t PunctuationCode(int key) {
    // Follows the US layout, where Shift and 1 arrive as Key_Exclam and give 49, the same code as
    // the plain 1. A result of 0 means the key is not punctuation.
    switch (key) {
        case Qt::Key_ParenRight:
            return 48;
        case Qt::Key_Exclam:
            return 49;
        case Qt::Key_At:
            return 50;
        case Qt::Key_NumberSign:
            return 51;
        case Qt::Key_Dollar:
            return 52;
        case Qt::Key_Percent:
            return 53;
        case Qt::Key_AsciiCircum:
            return 54;
        case Qt::Key_Ampersand:
            return 55;
        // The asterisk above the 8. The keypad's own has already become 106 in KeypadCode(); plus,
        // minus, comma, period and slash are split between the two tables in the same way.
        case Qt::Key_Asterisk:
            return 56;
        case Qt::Key_ParenLeft:
            return 57;
        case Qt::Key_Semicolon:
        case Qt::Key_Colon:
            return 186;
        case Qt::Key_Equal:
        case Qt::Key_Plus:
            return 187;
        case Qt::Key_Comma:
        case Qt::Key_Less:
            return 188;
        case Qt::Key_Minus:
        case Qt::Key_Underscore:
            return 189;
        case Qt::Key_Period:
        case Qt::Key_Greater:
            return 190;
        case Qt::Key_Slash:
        case Qt::Key_Question:
            return 191;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde:
            return 192;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft:
            return 219;
        case Qt::Key_Backslash:
        case Qt::Key_Bar:
            return 220;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight:
            return 221;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl:
            return 222;
        default:
            return 0;
    }
}

// The last table tried, for keys that write no visible character; 0 again means no match.
std::int16_t ControlKeyCode(int key) {
    switch (key) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as Backtab, though it is the same physical key.
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Qt's name for the keypad's Enter, which shares code 13 with Return.
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
            return 18;
        case Qt::Key_Pause:
            return 19;
        case Qt::Key_CapsLock:
            return 20;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return ArrowLeft;
        case Qt::Key_Up:
            return ArrowUp;
        case Qt::Key_Right:
            return ArrowRight;
        case Qt::Key_Down:
            return ArrowDown;
        case Qt::Key_Print:
            return 44;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
            return 91;
        case Qt::Key_Menu:
            return 93;
        case Qt::Key_NumLock:
            return 144;
        case Qt::Key_ScrollLock:
            return 145;
        default:
            return 0;
    }
}

}  // namespace

std::int16_t VirtualKeyCode(int key, Qt::KeyboardModifiers modifiers) {
    // Comes first because Qt gives keypad and main digits the same key value: 5 is 101 with the
    // flag and 53 without it.
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (const std::int16_t code = KeypadCode(key)) return code;
    }
    // Qt has one key value for both cases of a letter, so c and C both give 67.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<std::int16_t>(65 + key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<std::int16_t>(48 + key - Qt::Key_0);
    // F1 is 112 and the rest follow in order, so F10 gives 121 and F24 gives 135.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        return static_cast<std::int16_t>(112 + key - Qt::Key_F1);
    }
    if (const std::int16_t code = PunctuationCode(key)) return code;
    if (const std::int16_t code = ControlKeyCode(key)) return code;
    return OtherKey;
}

// Reverses VirtualKeyCode() for the two ranges the menu shortcuts are built from: 67 gives Key_C
// and 121 gives Key_F10. Any other code gives Key_unknown, so a shortcut on a digit or an arrow
// would first need its range added here.
int QtKey(std::int16_t virtualKey) {
    if (virtualKey >= 65 && virtualKey <= 90) return Qt::Key_A + (virtualKey - 65);
    if (virtualKey >= 112 && virtualKey <= 135) return Qt::Key_F1 + (virtualKey - 112);
    return Qt::Key_unknown;
}

// Control travels as a separate flag because the code alone is the same with or without it.
void LatchKey(int key, Qt::KeyboardModifiers modifiers) {
    KeyDown(VirtualKeyCode(key, modifiers), modifiers.testFlag(Qt::ControlModifier),
            MenuShortcuts::Offered);
}
