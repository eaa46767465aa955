// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/win32/box_buttons.h"

int IdOf(BoxButton button) {
    switch (button) {
        case BoxButton::Ok:
            return IDOK;
        case BoxButton::Yes:
            return IDYES;
        case BoxButton::No:
            break;
    }
    return IDNO;
}

// Searches through IdOf rather than a second table, so both directions stay in step; an id outside
// the three, such as IDCANCEL, gives nullopt.
std::optional<BoxButton> ButtonOfId(int id) {
    for (const BoxButton button : {BoxButton::Ok, BoxButton::Yes, BoxButton::No}) {
        if (IdOf(button) == id) return button;
    }
    return std::nullopt;
}

void PressButton(HWND box, BoxButton button) {
    const int id = IdOf(button);
    // Sent, not posted: the box has handled the click by the return.
    SendMessageW(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, id)));
}
