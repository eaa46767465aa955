// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "hosts/win32/cell_panel.h"

// The game's window frmTarnib: the preview and playfield panels, the score
// label and the menus, laid out in device pixels for the window's DPI. Its
// message loop latches every key pressed in it for the game loop.
class MainWindow {
public:
    // onClose runs when the window is closed in any way.
    MainWindow(HINSTANCE instance, std::function<void()> onClose);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND Handle() const { return hwnd_; }
    CellPanel& PlayPanel() { return *play_; }
    CellPanel& NextPanel() { return *next_; }
    void SetScoreText(const std::wstring& text);

    // Shows the window where the system puts it, with its top edge at the
    // top of the work area.
    void ShowAtTopOfWorkArea();
    // Handles every message already queued; never blocks.
    void HandlePendingMessages();
    // Minimised, or a menu open or the menu bar in keyboard mode.
    WindowHolds Holds() const;

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void BuildMenus();
    // Places the children and sizes the client area for the DPI.
    void LayOut(UINT dpi);
    void FitClientArea(UINT dpi);
    void ChangeDpi(UINT dpi, const RECT& suggested);
    void ShowHelp();

    std::function<void()> onClose_;
    HWND hwnd_ = nullptr;
    std::unique_ptr<CellPanel> next_;
    std::unique_ptr<CellPanel> play_;
    HWND score_ = nullptr;
    HFONT scoreFont_ = nullptr;
    HWND focus_ = nullptr;
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    bool inMenuLoop_ = false;
};
