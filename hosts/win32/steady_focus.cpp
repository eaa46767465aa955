// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/win32/steady_focus.h"

namespace {

bool IsKeptFromBoxes(WPARAM key) {
    return key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN || key == VK_ESCAPE;
}

// A box's own loop hands each message here before its dialog handling; a
// non-zero answer takes the message out.
LRESULT CALLBACK FilterBoxMessage(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code == MSGF_DIALOGBOX && message->message == WM_KEYDOWN &&
        IsKeptFromBoxes(message->wParam)) {
        return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

SteadyBoxKeys::SteadyBoxKeys()
    : hook_(SetWindowsHookExW(WH_MSGFILTER, FilterBoxMessage, nullptr, GetCurrentThreadId())) {}

SteadyBoxKeys::~SteadyBoxKeys() {
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
}
