// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>
#include <cstdint>

// Qt's keys in the codes of the game's key latch, which speaks Windows
// virtual-key codes, and each key press handed on to the latch.

// The virtual-key code of a key press. Shift, Control, Alt and Meta are
// ignored; the keypad flag only tells the keypad's digits and operators from
// the main keyboard's.
std::int16_t VirtualKeyCode(int key, Qt::KeyboardModifiers modifiers);

// The Qt key of a letter's or a function key's virtual-key code.
int QtKey(std::int16_t virtualKey);

// Hands a key press to the game's latch, with its code and modifiers.
void LatchKey(int key, Qt::KeyboardModifiers modifiers);
