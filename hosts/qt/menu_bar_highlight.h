// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenuBar;

// Alt alone gives the menu bar the keyboard with its first menu chosen, but
// some styles draw a menu's title highlighted only while its menu is open.
// This draws the chosen title as highlighted then too, so the player sees
// where the keys go.
void HighlightChosenMenuInKeyboardMode(QMenuBar& bar);
