// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/win32/dpi.h"

namespace {

constexpr int EffectiveDpi = 0;  // MDT_EFFECTIVE_DPI of Windows 8.1

template <typename Function>
Function Find(HMODULE module, const char* name) {
    if (module == nullptr) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Windows 8.1's shcore.dll, only from the system folder. Where it is missing
// the flag may be too, and the load fails either way.
HMODULE ShellCore() { return LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32); }

UINT SystemDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

}  // namespace

const Dpi& Dpi::OfSystem() {
    static const Dpi dpi = [] {
        HMODULE user = GetModuleHandleW(L"user32.dll");
        Functions functions;
        functions.forWindow = Find<decltype(functions.forWindow)>(user, "GetDpiForWindow");
        functions.systemMetricsForDpi =
            Find<decltype(functions.systemMetricsForDpi)>(user, "GetSystemMetricsForDpi");
        functions.adjustWindowRectExForDpi =
            Find<decltype(functions.adjustWindowRectExForDpi)>(user, "AdjustWindowRectExForDpi");
        functions.forMonitor =
            Find<decltype(functions.forMonitor)>(ShellCore(), "GetDpiForMonitor");
        return Dpi(functions);
    }();
    return dpi;
}

Dpi::Dpi(const Functions& functions) : functions_(functions), system_(SystemDpi()) {}

UINT Dpi::OfWindow(HWND window) const {
    if (functions_.forWindow != nullptr) {
        if (const UINT dpi = functions_.forWindow(window); dpi != 0) return dpi;
    }
    if (functions_.forMonitor != nullptr) {
        UINT x = 0;
        UINT y = 0;
        if (SUCCEEDED(functions_.forMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST),
                                            EffectiveDpi, &x, &y)) &&
            y != 0) {
            return y;
        }
    }
    return system_;
}

// Before Windows 10 the metrics are the system DPI's, for every monitor.
int Dpi::SystemMetric(int index, UINT dpi) const {
    if (functions_.systemMetricsForDpi != nullptr)
        return functions_.systemMetricsForDpi(index, dpi);
    return MulDiv(GetSystemMetrics(index), static_cast<int>(dpi), static_cast<int>(system_));
}

// Before Windows 10 the frame is measured at the system DPI; the caller
// corrects the size from the client area it gets.
void Dpi::AdjustWindowRect(RECT& rect, DWORD style, bool menu, UINT dpi) const {
    if (functions_.adjustWindowRectExForDpi != nullptr) {
        functions_.adjustWindowRectExForDpi(&rect, style, menu, 0, dpi);
    } else {
        AdjustWindowRectEx(&rect, style, menu, 0);
    }
}
