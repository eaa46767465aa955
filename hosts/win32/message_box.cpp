// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/win32/message_box.h"

#include <algorithm>
#include <optional>

#include "hosts/win32/steady_focus.h"
#include "hosts/win32/wide_text.h"

namespace {

// Shows a message box and repeats it until BoxAnswer accepts what the user did. ShowBox turns the
// buttons, icon and default into MessageBoxW flags, then passes the result to BoxAnswer as a click
// or as the close button.
bool Has(const Box& box, BoxButton button) {
    return std::find(box.buttons.begin(), box.buttons.end(), button) != box.buttons.end();
}

UINT Flags(const Box& box) {
    UINT flags = Has(box, BoxButton::No) ? MB_YESNO : MB_OK;
    if (box.icon == BoxIcon::Question) flags |= MB_ICONQUESTION;
    const auto first = std::find(box.buttons.begin(), box.buttons.end(), box.defaultButton);
    // Only the position counts: with Yes before No, a default of No gives MB_DEFBUTTON2.
    flags |= first == box.buttons.begin() ? MB_DEFBUTTON1 : MB_DEFBUTTON2;
    return flags;
}

}  // namespace

BoxButton ShowBox(HWND owner, const Box& box) {
    const std::wstring text = WideLines(box.text);
    const std::wstring title = Wide(box.title);
    // Where Escape answers nothing, the hook keeps it and the arrows away.
    std::optional<SteadyBoxKeys> steady;
    // Declared outside the loop, so it stays in force across repeats until the function returns.
    if (!BoxAnswer(box, BoxInput::Escape, box.defaultButton)) steady.emplace();
    for (;;) {
        std::optional<BoxButton> answer;
        switch (MessageBoxW(owner, text.c_str(), title.c_str(), Flags(box))) {
            case IDOK:
                answer = BoxAnswer(box, BoxInput::Click, BoxButton::Ok);
                break;
            case IDYES:
                answer = BoxAnswer(box, BoxInput::Click, BoxButton::Yes);
                break;
            case IDNO:
                answer = BoxAnswer(box, BoxInput::Click, BoxButton::No);
                break;
            case 0:
                // No box could be made: a failing platform operation.
                ExitProcess(1);
            default:
                // IDCANCEL, from Escape or the close button, ends up here.
                answer = BoxAnswer(box, BoxInput::CloseButton, box.defaultButton);
                break;
        }
        // An empty answer brings the same box up again.
        if (answer) return *answer;
    }
}
