// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/platform.h"
#include "ui/window.h"

// A sunken blue child window the game draws its cells on, in device pixels.
// The drawing lives in a DIB section of the interior that outlasts every
// repaint; a paint only copies the part that is due.
class CellPanel : public Panel {
public:
    // Registers the window class once per process.
    static void Register(HINSTANCE instance);

    CellPanel(HWND parent, const wchar_t* name, int id);
    ~CellPanel() override;
    CellPanel(const CellPanel&) = delete;
    CellPanel& operator=(const CellPanel&) = delete;

    HWND Handle() const { return hwnd_; }
    // Moves the panel so that its interior covers the given rectangle of the
    // parent's client area; the image starts blank at the new size.
    void PlaceInterior(const RECT& interior, int edge);

    std::int32_t InteriorWidth() const override { return width_; }
    std::int32_t InteriorHeight() const override { return height_; }
    std::int32_t BackColor() const override { return PanelBackColor; }
    void FillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                  std::int32_t color) override;

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();
    void MakeImage(int width, int height);
    void FreeImage();
    void Fill(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
              std::uint32_t pixel);

    HWND hwnd_;
    HDC memory_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ oldBitmap_ = nullptr;
    // Top-down rows of 0x00RRGGBB, width_ to a row.
    std::uint32_t* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};
