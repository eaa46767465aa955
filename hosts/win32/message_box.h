// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include "ui/boxes.h"

// Shows the box as the system's message box, modal to the owner, until the
// box's own rules take an answer from it: a question asks again where the
// system closes it without one (Wine's close button and Alt+F4 give
// Cancel), and its arrows and Escape do what BoxAnswer says.
BoxButton ShowBox(HWND owner, const Box& box);
