// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/win32/main_window.h"

#include "hosts/win32/dpi.h"
#include "hosts/win32/message_box.h"
#include "hosts/win32/score_font.h"
#include "hosts/win32/wide_text.h"
#include "platform/logic.h"
#include "ui/boxes.h"
#include "ui/texts.h"
#include "ui/window.h"

namespace {

constexpr DWORD Style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// Menu items by their command, the children by their place in the focus order.
constexpr int FirstItemId = 1;
constexpr int FirstControlId = 10;

const std::wstring& ClassName() {
    static const std::wstring name = Wide(WindowName);
    return name;
}

int ItemId(MenuCommand command) { return FirstItemId + static_cast<int>(command); }

// No one posts it; looking for it is the idle moment Wine waits for before
// it puts a window's painting on the screen.
constexpr UINT NeverPosted = WM_APP + 0x3FFF;

int Scale(int value, UINT dpi) { return MulDiv(value, static_cast<int>(dpi), 96); }

RECT Scale(const DesignRect& r, UINT dpi) {
    return {Scale(r.left, dpi), Scale(r.top, dpi), Scale(r.right(), dpi), Scale(r.bottom(), dpi)};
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
    type.lpszClassName = ClassName().c_str();
    RegisterClassExW(&type);
}

}  // namespace

MainWindow::MainWindow(HINSTANCE instance, std::function<void()> onClose)
    : onClose_(std::move(onClose)) {
    RegisterWindowClass(instance, &Procedure);
    CellPanel::Register(instance);
    hwnd_ = CreateWindowExW(0, ClassName().c_str(), Wide(Caption).c_str(), Style, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance,
                            nullptr);
    if (hwnd_ == nullptr) ExitProcess(1);
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    BuildMenus();
    // Made in focus order, which is the order Tab follows.
    for (std::size_t index = 0; index < Controls.size(); ++index) {
        const Control& control = Controls[index];
        const int id = FirstControlId + static_cast<int>(index);
        if (control.kind == ControlKind::Label) {
            score_ = CreateWindowExW(
                0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0, hwnd_,
                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
            continue;
        }
        auto panel = std::make_unique<CellPanel>(hwnd_, Wide(control.name).c_str(), id);
        (control.name == PlayPanelControl.name ? play_ : next_) = std::move(panel);
    }
    focus_ = play_->Handle();
    dpi_ = Dpi::OfSystem().OfWindow(hwnd_);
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

// Every key-down meant for this window or one of its children goes to the
// logic before it goes on unchanged, as the window's key preview would:
// whichever child has the focus. A key pressed with Alt, and F10, come as
// system keys: they go to the logic too, and the system still gets them for
// the menu bar and Alt+F4. Menus and boxes run loops of their own and keep
// their keys.
//
// A pass takes every message queued before it began, so that of a burst of
// keys only the last is latched and none is left for a later pass. It ends
// at the first message that came after it began: a flood of keys can come
// faster than they are handled (Wine's can), and the falls keep their pace
// between passes.
void MainWindow::HandlePendingMessages() {
    const DWORD begun = GetTickCount();
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if ((message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) &&
            (message.hwnd == hwnd_ || IsChild(hwnd_, message.hwnd))) {
            KeyDown(static_cast<std::int32_t>(message.wParam), GetKeyState(VK_CONTROL) < 0,
                    MenuShortcuts::None);
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
        if (static_cast<LONG>(message.time - begun) > 0) break;
    }
    // The system paints only once no input is queued, so what was drawn is
    // painted here, with a flood of keys still waiting. Wine then shows it
    // on the screen when the program looks for a message that is not there.
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    MSG none;
    PeekMessageW(&none, hwnd_, NeverPosted, NeverPosted, PM_NOREMOVE);
}

// Windows runs one menu loop for an open menu and for the menu bar in
// keyboard mode; only the open menus tell them apart.
WindowHolds MainWindow::Holds() const {
    return {.menuOpen = inMenuLoop_ && openMenus_ > 0,
            .menuBarKeyboardMode = inMenuLoop_ && openMenus_ == 0,
            .moving = moving_,
            .minimised = IsIconic(hwnd_) != FALSE,
            .hidden = IsWindowVisible(hwnd_) == FALSE};
}

LRESULT CALLBACK MainWindow::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* window = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (window == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
    return window->Handle(message, wParam, lParam);
}

LRESULT MainWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (HIWORD(wParam) == 0 && LOWORD(wParam) == ItemId(MenuCommand::Exit)) {
                SendMessageW(hwnd_, WM_CLOSE, 0, 0);
                return 0;
            }
            if (HIWORD(wParam) == 0 && LOWORD(wParam) == ItemId(MenuCommand::Topic)) {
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
            openMenus_ = 0;
            break;
        case WM_INITMENUPOPUP:
            ++openMenus_;
            break;
        case WM_UNINITMENUPOPUP:
            if (openMenus_ > 0) --openMenus_;
            break;
        case WM_ENTERSIZEMOVE:
            moving_ = true;
            break;
        case WM_EXITSIZEMOVE:
            moving_ = false;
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

// The menu bar as the window's description gives it; the Windows program
// offers none of its shortcuts.
void MainWindow::BuildMenus() {
    HMENU bar = CreateMenu();
    for (const Menu& menu : MenuBar) {
        HMENU popup = CreatePopupMenu();
        for (const MenuItem& item : menu.items) {
            AppendMenuW(popup, MF_STRING, ItemId(item.command), Wide(item.caption).c_str());
        }
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), Wide(menu.caption).c_str());
    }
    SetMenu(hwnd_, bar);
}

// Panels and label in device pixels: every interior edge is the design
// position scaled and rounded, and the sunken border keeps the system's
// width around it.
void MainWindow::LayOut(UINT dpi) {
    const int edge = Dpi::OfSystem().SystemMetric(SM_CXEDGE, dpi);
    next_->PlaceInterior(Scale(Interior(NextPanelControl.frame), dpi), edge);
    play_->PlaceInterior(Scale(Interior(PlayPanelControl.frame), dpi), edge);
    const RECT label = Scale(ScoreLabelControl.frame, dpi);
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
    Dpi::OfSystem().AdjustWindowRect(frame, Style, true, dpi);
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

void MainWindow::ShowHelp() { ShowBox(hwnd_, HelpBox()); }
