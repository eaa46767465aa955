// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>
#include <cstdint>

// The Windows virtual-key code of a key press, the code the game's key latch
// speaks. Shift, Control, Alt and Meta are ignored; the keypad flag only tells
// the keypad's digits and operators from the main keyboard's.
std::int16_t VirtualKeyCode(int key, Qt::KeyboardModifiers modifiers);

// Hands a key press to the game's latch, with its code and modifiers.
void LatchKey(int key, Qt::KeyboardModifiers modifiers);
