// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMessageBox;

// Keeps arrow keys from walking the focus from button to button, so that
// Return always answers with the default button: a player still holding an
// arrow key when the box opens must not end the program by the next Return.
void KeepFocusOffArrowKeys(QMessageBox& box);
