// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/win32/wide_text.h"

#include <windows.h>

// Converts UTF-8 to UTF-16 in two passes, the first call only measuring and the second filling the
// string. Empty text returns early, because MultiByteToWideChar fails on a size of 0.
std::wstring Wide(std::string_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::wstring WideLines(std::string_view text) {
    std::wstring lines;
    for (const wchar_t c : Wide(text)) {
        if (c == L'\n') lines += L'\r';
        lines += c;
    }
    return lines;
}
