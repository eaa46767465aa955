// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/win32/box_keys.h"

#include <optional>

#include "hosts/win32/box_buttons.h"

namespace {

// The box whose keys are filtered now; a box opened from within another
// one's loop takes over until it closes.
thread_local BoxKeys* current = nullptr;

std::optional<BoxInput> InputOf(WPARAM key) {
    switch (key) {
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            return BoxInput::Arrow;
        case VK_ESCAPE:
            return BoxInput::Escape;
        default:
            return std::nullopt;
    }
}

}  // namespace

BoxKeys::BoxKeys(const Box& box)
    : box_(box),
      outer_(current),
      hook_(SetWindowsHookExW(WH_MSGFILTER, Filter, nullptr, GetCurrentThreadId())) {
    current = this;
}

BoxKeys::~BoxKeys() {
    current = outer_;
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
}

// A box's own loop hands each message here before its dialog handling; a
// non-zero answer takes the message out. The key goes to the focused button.
LRESULT CALLBACK BoxKeys::Filter(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    const std::optional<BoxInput> input =
        code == MSGF_DIALOGBOX && message->message == WM_KEYDOWN && current != nullptr
            ? InputOf(message->wParam)
            : std::nullopt;
    if (!input) return CallNextHookEx(nullptr, code, wParam, lParam);
    const Box& box = current->box_;
    const BoxButton focused = ButtonOfId(GetDlgCtrlID(message->hwnd)).value_or(box.defaultButton);
    if (const std::optional<BoxButton> answer = BoxAnswer(box, *input, focused)) {
        PressButton(GetAncestor(message->hwnd, GA_ROOT), *answer);
    }
    return 1;
}
