// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the open message box of the game from outside, as a screen reader
// would, and compares its text with the logic's: box_text.exe help|question.
// Prints the box's text and buttons; exit code 0 when the text is the
// logic's, 1 when it differs, 2 when no such box is open.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "hosts/win32/wide_text.h"
#include "ui/boxes.h"

namespace {

struct Found {
    std::vector<std::wstring> texts;
    std::vector<std::wstring> buttons;
};

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// The control's own text, by a message the system carries across processes.
std::wstring TextOf(HWND window) {
    wchar_t text[1024] = {};
    DWORD_PTR length = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_BLOCK, 2000,
                        &length);
    return text;
}

BOOL CALLBACK Collect(HWND child, LPARAM found) {
    auto& into = *reinterpret_cast<Found*>(found);
    const std::wstring type = ClassOf(child);
    const std::wstring text = TextOf(child);
    if (_wcsicmp(type.c_str(), L"Button") == 0) into.buttons.push_back(text);
    if (_wcsicmp(type.c_str(), L"Static") == 0 && !text.empty()) into.texts.push_back(text);
    return TRUE;
}

void Print(const char* label, const std::wstring& text) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, utf8.data(), size, nullptr, nullptr);
    std::printf("%s: %s\n", label, utf8.c_str());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    const Box box = std::wstring(argv[1]) == L"help" ? HelpBox() : GameOverBox();
    HWND dialog = FindWindowW(L"#32770", Wide(box.title).c_str());
    if (dialog == nullptr || !IsWindowVisible(dialog)) {
        std::printf("no box titled so\n");
        return 2;
    }
    Found found;
    EnumChildWindows(dialog, Collect, reinterpret_cast<LPARAM>(&found));
    for (const std::wstring& text : found.texts) Print("text", text);
    for (const std::wstring& button : found.buttons) Print("button", button);
    const std::wstring expected = WideLines(box.text);
    for (const std::wstring& text : found.texts) {
        if (text == expected) return 0;
    }
    Print("expected", expected);
    return 1;
}
