// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows host in its own process under a real message queue: keys into
// the latch, the holds, and a change of scale that draws every cell again at
// its new size, as the screen gets it.
#include "platform/host.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <limits>

#include "hosts/win32/cell_panel.h"
#include "hosts/win32/dpi.h"
#include "hosts/win32/win32_platform.h"
#include "panel_pixels.h"
#include "playfield/board.h"
#include "playfield/state.h"
#include "ui/cell_drawing.h"
#include "ui/window.h"

namespace {

class Win32HostTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform_ = new Win32Platform(GetModuleHandleW(nullptr));
        SetHost(*platform_);
        platform_->ShowMainWindow();
    }

    static HWND Window() { return FindWindowW(L"frmTarnib", nullptr); }
    static HWND Child(const wchar_t* name) {
        return FindWindowExW(Window(), nullptr, nullptr, name);
    }
    static CellPanel& Play() { return static_cast<CellPanel&>(platform_->PlayPanel()); }
    static CellPanel& Next() { return static_cast<CellPanel&>(platform_->NextPanel()); }

    static Win32Platform* platform_;
};

Win32Platform* Win32HostTest::platform_ = nullptr;

TEST_F(Win32HostTest, KeyDownsReachTheLatchWhereverTheyAreSent) {
    struct Case {
        const wchar_t* target;
        UINT message;
        WPARAM key;
        LPARAM flags;
        std::int16_t latched;
    };
    const Case cases[] = {
        {L"picPlay", WM_KEYDOWN, VK_LEFT, 0, 37},
        {L"picNext", WM_KEYDOWN, 'A', 0, 65},
        // An automatic repeat has bit 30 set: it counts like a first press.
        {L"picPlay", WM_KEYDOWN, VK_DOWN, 1 << 30, 40},
        // The menus offer no shortcuts here: F1 is a key like any other.
        {nullptr, WM_KEYDOWN, VK_F1, 0, 112},
    };
    for (const Case& c : cases) {
        LastKey = 0;
        PostMessageW(c.target ? Child(c.target) : Window(), c.message, c.key, c.flags);
        platform_->ProcessEvents();
        EXPECT_EQ(LastKey, c.latched) << "key " << c.key;
    }
}

// Timer procedures are stdcall on 32-bit Windows, which no lambda is.
void CALLBACK Restore(HWND hwnd, UINT, UINT_PTR id, DWORD) {
    KillTimer(hwnd, id);
    ShowWindow(hwnd, SW_RESTORE);
}

void CALLBACK EndMenuLoop(HWND hwnd, UINT, UINT_PTR id, DWORD) {
    KillTimer(hwnd, id);
    SendMessageW(hwnd, WM_EXITMENULOOP, FALSE, 0);
}

void CALLBACK EndMove(HWND hwnd, UINT, UINT_PTR id, DWORD) {
    KillTimer(hwnd, id);
    SendMessageW(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

// The window reports a minimised window and the menu loop as holds, until
// what ends them comes from a timer half a second on.
TEST_F(Win32HostTest, AMinimisedWindowAndTheMenuLoopAreReportedAsHoldsUntilTheyEnd) {
    struct Case {
        const char* name;
        void (*hold)(HWND);
        TIMERPROC release;
    };
    const Case cases[] = {
        {"minimised", [](HWND hwnd) { ShowWindow(hwnd, SW_MINIMIZE); }, Restore},
        {"menu loop", [](HWND hwnd) { SendMessageW(hwnd, WM_ENTERMENULOOP, FALSE, 0); },
         EndMenuLoop},
        {"move", [](HWND hwnd) { SendMessageW(hwnd, WM_ENTERSIZEMOVE, 0, 0); }, EndMove},
    };
    for (const Case& c : cases) {
        c.hold(Window());
        platform_->ProcessEvents();
        EXPECT_TRUE(HoldsGame(platform_->Holds())) << c.name;
        SetTimer(Window(), 1, 500, c.release);
        while (HoldsGame(platform_->Holds())) {
            platform_->WaitForEvents(std::numeric_limits<double>::infinity());
        }
        EXPECT_FALSE(IsIconic(Window())) << c.name;
    }
}

// Each drawn cell, at the cell size in use: a one-pixel black frame round
// its colour.
void ExpectCell(const PanelPixels& panel, std::int32_t width, std::int32_t height, std::int32_t x,
                std::int32_t y, std::int32_t code) {
    const std::int32_t left = (x - 1) * width;
    const std::int32_t top = (y - 1) * height;
    const std::int32_t right = x * width - 1;
    const std::int32_t bottom = y * height - 1;
    for (const auto& [px, py] : {std::pair{left, top}, {right, bottom}, {left, bottom}}) {
        EXPECT_EQ(panel.At(px, py), OutlineColor) << "cell " << x << "," << y;
    }
    for (const auto& [px, py] : {std::pair{left + 1, top + 1}, {right - 1, bottom - 1}}) {
        EXPECT_EQ(panel.At(px, py), BlockColor(code)) << "cell " << x << "," << y;
    }
    EXPECT_EQ(panel.At(right + 1, top + 1), PanelBackColor) << "past cell " << x << "," << y;
}

TEST_F(Win32HostTest, AChangeOfScaleDrawsEveryCellAtTheNewSize) {
    BoardWidth = 12;
    BoardHeight = 19;
    InitBoard();
    const std::int32_t oldWidth = CellWidth;
    const struct { std::int32_t x, y, code; } blocks[] = {{1, 19, 1}, {6, 10, 3}, {11, 1, 2}};
    for (const auto& block : blocks) {
        Board(block.x, block.y) = block.code;
        DrawCell(block.x, block.y, block.code);
    }
    // The next shape, a single cell at the top middle, in the falling
    // piece's colour.
    NextShape = 1;
    PieceColor = 2;

    const UINT dpi = Dpi::OfSystem().OfWindow(Window()) * 2;
    RECT frame;
    GetWindowRect(Window(), &frame);
    RECT suggested{frame.left, frame.top, frame.left + 2 * (frame.right - frame.left),
                   frame.top + 2 * (frame.bottom - frame.top)};
    SendMessageW(Window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));

    EXPECT_EQ(Play().InteriorWidth(), 2 * 290 * static_cast<int>(dpi / 2) / 96);
    EXPECT_EQ(CellWidth, Play().InteriorWidth() / 12);
    EXPECT_GE(CellWidth, 2 * oldWidth);
    const PanelPixels play(Play().Handle());
    ASSERT_EQ(play.Width(), Play().InteriorWidth());
    ASSERT_EQ(play.Height(), Play().InteriorHeight());
    for (const auto& block : blocks) {
        ExpectCell(play, CellWidth, CellHeight, block.x, block.y, block.code);
    }
    ExpectCell(PanelPixels(Next().Handle()), NextCellWidth, NextCellHeight, 3, 2, 2);
    // Nothing else: every other pixel is the background.
    int coloured = 0;
    for (std::int32_t y = 0; y < play.Height(); ++y) {
        for (std::int32_t x = 0; x < play.Width(); ++x) coloured += play.At(x, y) != PanelBackColor;
    }
    EXPECT_EQ(coloured, 3 * CellWidth * CellHeight);
}

// Stand-ins for the functions of Windows 10 and 8.1, each with its own
// answer, so that the answer tells which one was asked.
UINT WINAPI WindowDpi144(HWND) { return 144; }
int WINAPI ThreePixelsAt96(int, UINT dpi) { return MulDiv(3, static_cast<int>(dpi), 96); }
HRESULT WINAPI MonitorDpi120(HMONITOR, int, UINT* x, UINT* y) {
    *x = *y = 120;
    return S_OK;
}

// Each system's DPI functions, or the fallbacks of the ones it lacks; with
// Windows 7's alone the scale is the system's.
TEST_F(Win32HostTest, EachSystemsDpiFunctionsOrTheirFallbacksGiveTheScale) {
    Dpi::Functions all;
    all.forWindow = WindowDpi144;
    all.systemMetricsForDpi = ThreePixelsAt96;
    all.forMonitor = MonitorDpi120;
    Dpi::Functions windows81 = all;
    windows81.forWindow = nullptr;
    windows81.systemMetricsForDpi = nullptr;
    const Dpi windows10(all);
    EXPECT_EQ(windows10.OfWindow(Window()), 144u);
    EXPECT_EQ(windows10.SystemMetric(SM_CXEDGE, 192), 6);
    EXPECT_EQ(Dpi(windows81).OfWindow(Window()), 120u);

    const Dpi windows7{Dpi::Functions{}};
    HDC screen = GetDC(nullptr);
    const UINT system = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(windows7.OfWindow(Window()), system);
    EXPECT_EQ(windows7.SystemMetric(SM_CXEDGE, 2 * system), 2 * GetSystemMetrics(SM_CXEDGE));
    RECT frame{0, 0, 100, 100};
    windows7.AdjustWindowRect(frame, WS_OVERLAPPEDWINDOW, true, system);
    RECT expected{0, 0, 100, 100};
    AdjustWindowRectEx(&expected, WS_OVERLAPPEDWINDOW, TRUE, 0);
    EXPECT_TRUE(EqualRect(&frame, &expected));
}

}  // namespace
