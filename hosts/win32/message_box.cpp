// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/win32/message_box.h"

#include <algorithm>
#include <optional>

#include "hosts/win32/box_buttons.h"
#include "hosts/win32/box_keys.h"
#include "hosts/win32/wide_text.h"

namespace {

// Shows a message box and repeats it until BoxAnswer accepts what the user did. ShowBox turns the
// buttons, icon and default into MessageBoxW flags, then passes the result to BoxAnswer as a click
// or as the close button.
bool Has(const Box& box, BoxButton button) {
    return std::find(box.buttons.begin(), box.buttons.end(), button) != box.buttons.end();
}

// The system's box with the box's buttons, in the system's order, which
// also counts the default.
UINT Flags(const Box& box) {
    const bool question = Has(box, BoxButton::No);
    UINT flags = question ? MB_YESNO : MB_OK;
    if (box.icon == BoxIcon::Question) flags |= MB_ICONQUESTION;
    flags |= question && box.defaultButton == BoxButton::No ? MB_DEFBUTTON2 : MB_DEFBUTTON1;
    return flags;
}

}  // namespace

BoxButton ShowBox(HWND owner, const Box& box) {
    const std::wstring text = WideLines(box.text);
    const std::wstring title = Wide(box.title);
    const BoxKeys keys(box);
    for (;;) {
        const int id = MessageBoxW(owner, text.c_str(), title.c_str(), Flags(box));
        // No box could be made: a failing platform operation.
        if (id == 0) ExitProcess(1);
        const std::optional<BoxButton> button = ButtonOfId(id);
        const std::optional<BoxButton> answer =
            button ? BoxAnswer(box, BoxInput::Click, *button)
                   : BoxAnswer(box, BoxInput::CloseButton, box.defaultButton);
        if (answer) return *answer;
    }
}
