// SPDX-License-Identifier: GPL-3.0-or-later
// A message box of the system's and nothing else, for the end-to-end tests
// to time against the game's: plain_box.exe TITLE shows a Yes/No question
// with that title and ends when it is answered.
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    MessageBoxW(nullptr, L"", argv[1], MB_YESNO | MB_ICONQUESTION);
    return 0;
}
