// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

// The window's scale on every Windows from 7 on. The DPI functions of
// Windows 8.1 and 10 are looked up at run time, as a static import of them
// would keep the program from starting on older systems; each has the
// fallback of the systems before it: the window's own DPI (10, per-monitor
// v2), its monitor's (8.1, per-monitor), else the system's, which holds for
// the whole run.
class Dpi {
public:
    // The functions that the running system has; a null one is missing.
    struct Functions {
        UINT(WINAPI* forWindow)(HWND) = nullptr;
        int(WINAPI* systemMetricsForDpi)(int, UINT) = nullptr;
        BOOL(WINAPI* adjustWindowRectExForDpi)(RECT*, DWORD, BOOL, DWORD, UINT) = nullptr;
        HRESULT(WINAPI* forMonitor)(HMONITOR, int, UINT*, UINT*) = nullptr;
    };
    // Looked up once per process.
    static const Dpi& OfSystem();

    explicit Dpi(const Functions& functions);

    UINT OfWindow(HWND window) const;
    // A system metric at the DPI given.
    int SystemMetric(int index, UINT dpi) const;
    // The outer rectangle of a window whose client area is the rectangle
    // given, at the DPI given.
    void AdjustWindowRect(RECT& rect, DWORD style, bool menu, UINT dpi) const;

private:
    Functions functions_;
    UINT system_;
};
