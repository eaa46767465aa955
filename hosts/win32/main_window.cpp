// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/win32/main_window.h"

#include "game/input.h"
#include "hosts/win32/wide_text.h"
#include "playfield/redraw.h"
#include "ui/texts.h"

namespace {

constexpr wchar_t ClassName[] = L"frmTarnib";
constexpr DWORD Style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

enum : int { ExitItem = 1, TopicItem = 2, NextPanelId = 10, PlayPanelId = 11, ScoreLabelId = 12 };

// The panels' interiors at 96 DPI; each border lies outside. picPlay's top
// border is above the client area, cut off on purpose.
constexpr RECT NextInterior{63, 23, 63 + 105, 23 + 97};
constexpr RECT PlayInterior{248, 0, 248 + 290, 0 + 400};
constexpr RECT ScoreLabel{59, 169, 59 + 175, 169 + 33};

int Scale(int value, UINT dpi) { return MulDiv(value, static_cast<int>(dpi), 96); }

RECT Scale(const RECT& r, UINT dpi) {
    return {Scale(r.left, dpi), Scale(r.top, dpi), Scale(r.right, dpi), Scale(r.bottom, dpi)};
}

// 宋体 at 15.75 points; where it is missing, the system's font mapping picks
// a face with the GB2312 characters.
HFONT CreateScoreFont(UINT dpi) {
    return CreateFontW(-MulDiv(1575, static_cast<int>(dpi), 7200), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                       FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"宋体");
}

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = procedure;
    type.hInstance = instance;
    type.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    type.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                 GetSystemMetrics(SM_CXSMICON),
                                                 GetSystemMetrics(SM_CYSMICON), 0));
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    type.lpszClassName = ClassName;
    RegisterClassExW(&type);
}

}  // namespace

MainWindow::MainWindow(HINSTANCE instance, std::function<void()> onClose)
    : onClose_(std::move(onClose)) {
    RegisterWindowClass(instance, &Procedure);
    CellPanel::Register(instance);
    hwnd_ =
        CreateWindowExW(0, ClassName, Wide(Caption).c_str(), Style, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (hwnd_ == nullptr) ExitProcess(1);
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    BuildMenus();
    // Focus order: the playfield first, then the preview.
    play_ = std::make_unique<CellPanel>(hwnd_, L"picPlay", PlayPanelId);
    next_ = std::make_unique<CellPanel>(hwnd_, L"picNext", NextPanelId);
    score_ = CreateWindowExW(
        0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0, hwnd_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(ScoreLabelId)), instance, nullptr);
    SetWindowTextW(score_, L"");
    focus_ = play_->Handle();
    dpi_ = GetDpiForWindow(hwnd_);
    LayOut(dpi_);
    FitClientArea(dpi_);
}

MainWindow::~MainWindow() {
    play_.reset();
    next_.reset();
    DestroyWindow(hwnd_);
    if (scoreFont_ != nullptr) DeleteObject(scoreFont_);
}

void MainWindow::SetScoreText(const std::wstring& text) { SetWindowTextW(score_, text.c_str()); }

// The system has placed the window by now; only its top edge moves.
void MainWindow::ShowAtTopOfWorkArea() {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST), &monitor);
    RECT frame;
    GetWindowRect(hwnd_, &frame);
    SetWindowPos(hwnd_, nullptr, frame.left, monitor.rcWork.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(hwnd_, SW_SHOWNORMAL);
    UpdateWindow(hwnd_);
    SetForegroundWindow(hwnd_);
    SetFocus(focus_);
}

// Every key-down meant for this window or one of its children is latched
// before it goes on unchanged, as the window's key preview would: whichever
// child has the focus. Menus and boxes run loops of their own and keep their
// keys; Alt and the access keys come as system keys and stay the system's.
void MainWindow::HandlePendingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_KEYDOWN &&
            (message.hwnd == hwnd_ || IsChild(hwnd_, message.hwnd))) {
            KeyDown(static_cast<std::int32_t>(message.wParam), {.shift = GetKeyState(VK_SHIFT) < 0,
                                                                .ctrl = GetKeyState(VK_CONTROL) < 0,
                                                                .alt = GetKeyState(VK_MENU) < 0});
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

WindowHolds MainWindow::Holds() const {
    return {.menuOpen = inMenuLoop_, .minimised = IsIconic(hwnd_) != FALSE};
}

LRESULT CALLBACK MainWindow::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* window = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (window == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
    return window->Handle(message, wParam, lParam);
}

LRESULT MainWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (HIWORD(wParam) == 0 && LOWORD(wParam) == ExitItem) {
                SendMessageW(hwnd_, WM_CLOSE, 0, 0);
                return 0;
            }
            if (HIWORD(wParam) == 0 && LOWORD(wParam) == TopicItem) {
                ShowHelp();
                return 0;
            }
            break;
        case WM_CLOSE:
            onClose_();
            return 0;
        case WM_ENTERMENULOOP:
            inMenuLoop_ = true;
            break;
        case WM_EXITMENULOOP:
            inMenuLoop_ = false;
            break;
        case WM_ACTIVATE:
            // The focus goes back where it was when the window was left.
            if (LOWORD(wParam) == WA_INACTIVE) {
                if (HWND focus = GetFocus(); focus != nullptr && IsChild(hwnd_, focus)) {
                    focus_ = focus;
                }
                return 0;
            }
            SetFocus(focus_);
            return 0;
        case WM_SETFOCUS:
            SetFocus(focus_);
            return 0;
        case WM_DPICHANGED:
            ChangeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        default:
            break;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void MainWindow::BuildMenus() {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenuW(file, MF_STRING, ExitItem, Wide(ExitItemCaption).c_str());
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), Wide(FileMenuCaption).c_str());
    HMENU help = CreatePopupMenu();
    AppendMenuW(help, MF_STRING, TopicItem, Wide(TopicItemCaption).c_str());
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), Wide(HelpMenuCaption).c_str());
    SetMenu(hwnd_, bar);
}

// Panels and label in device pixels: every interior edge is the design
// position scaled and rounded, and the sunken border keeps the system's
// width around it.
void MainWindow::LayOut(UINT dpi) {
    const int edge = GetSystemMetricsForDpi(SM_CXEDGE, dpi);
    next_->PlaceInterior(Scale(NextInterior, dpi), edge);
    play_->PlaceInterior(Scale(PlayInterior, dpi), edge);
    const RECT label = Scale(ScoreLabel, dpi);
    SetWindowPos(score_, nullptr, label.left, label.top, label.right - label.left,
                 label.bottom - label.top, SWP_NOZORDER | SWP_NOACTIVATE);
    HFONT old = scoreFont_;
    scoreFont_ = CreateScoreFont(dpi);
    SendMessageW(score_, WM_SETFONT, reinterpret_cast<WPARAM>(scoreFont_), TRUE);
    if (old != nullptr) DeleteObject(old);
}

// The menu bar's height depends on its font and, when it wraps, on the
// width, so the client area is measured after a first try and corrected.
void MainWindow::FitClientArea(UINT dpi) {
    const int width = Scale(ClientWidth, dpi);
    const int height = Scale(ClientHeight, dpi);
    RECT frame{0, 0, width, height};
    AdjustWindowRectExForDpi(&frame, Style, TRUE, 0, dpi);
    SetWindowPos(hwnd_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client;
    GetClientRect(hwnd_, &client);
    const int dx = width - client.right;
    const int dy = height - client.bottom;
    if (dx == 0 && dy == 0) return;
    SetWindowPos(hwnd_, nullptr, 0, 0, frame.right - frame.left + dx, frame.bottom - frame.top + dy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The board's state does not change: every cell is drawn again from it at
// the cell size of the new scale.
void MainWindow::ChangeDpi(UINT dpi, const RECT& suggested) {
    dpi_ = dpi;
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    LayOut(dpi);
    PanelsResized();
}

// The box's title is the window's caption as it stands.
void MainWindow::ShowHelp() {
    wchar_t title[64] = {};
    GetWindowTextW(hwnd_, title, static_cast<int>(std::size(title)));
    MessageBoxW(hwnd_, WideLines(HelpText()).c_str(), title, MB_OK | MB_ICONQUESTION);
}
