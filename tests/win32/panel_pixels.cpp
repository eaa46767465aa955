// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel_pixels.h"

PanelPixels::PanelPixels(HWND panel) {
    // Paints what is due now, since BitBlt copies only what the window already shows.
    UpdateWindow(panel);
    RECT client;
    GetClientRect(panel, &client);
    width_ = client.right;
    height_ = client.bottom;
    rows_.resize(static_cast<std::size_t>(width_) * height_);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width_;
    // A negative height asks for top-down rows, so At finds row y at y * width_.
    info.bmiHeader.biHeight = -height_;
    info.bmiHeader.biPlanes = 1;
    // At 32 bits a row needs no padding, so rows_ holds exactly width_ * height_ values.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC window = GetDC(panel);
    HDC memory = CreateCompatibleDC(window);
    HBITMAP bitmap = CreateCompatibleBitmap(window, width_, height_);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width_, height_, window, 0, 0, SRCCOPY);
    // GetDIBits requires a bitmap that is not selected into a device context.
    SelectObject(memory, old);
    GetDIBits(memory, bitmap, 0, static_cast<UINT>(height_), rows_.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(panel, window);
}

std::int32_t PanelPixels::At(std::int32_t x, std::int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
    const std::uint32_t pixel = rows_[static_cast<std::size_t>(y) * width_ + x];
    // Swaps red and blue: 0x00112233 becomes 0x00332211. The top byte is dropped, so no colour
    // equals -1.
    return static_cast<std::int32_t>(((pixel & 0xFF) << 16) | (pixel & 0xFF00) |
                                     ((pixel >> 16) & 0xFF));
}
