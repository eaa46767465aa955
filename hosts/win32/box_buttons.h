// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <optional>

#include "ui/boxes.h"

// The logic's buttons as the system's message box names them: IDOK, IDYES
// and IDNO, both for its buttons' control ids and for its answers.
int IdOf(BoxButton button);
std::optional<BoxButton> ButtonOfId(int id);

// Presses the button of the open box, as a click would.
void PressButton(HWND box, BoxButton button);
