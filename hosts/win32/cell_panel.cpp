// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/win32/cell_panel.h"

#include <algorithm>

#include "ui/colors.h"

namespace {

// Register ties this name to Procedure and the constructor creates windows by it, so Register has
// to run before the first panel is made.
constexpr wchar_t ClassName[] = L"TarnibCellPanel";

// The DIB's pixels are 0x00RRGGBB.
std::uint32_t ToPixel(std::int32_t color) {
    const Rgb rgb = ToRgb(color);
    return (std::uint32_t{rgb.red} << 16) | (std::uint32_t{rgb.green} << 8) | rgb.blue;
}

}  // namespace

void CellPanel::Register(HINSTANCE instance) {
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.lpfnWndProc = Procedure;
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // Every pixel comes from the image, so nothing is erased first.
    type.hbrBackground = nullptr;
    type.lpszClassName = ClassName;
    RegisterClassExW(&type);
}

CellPanel::CellPanel(HWND parent, const wchar_t* name, int id)
    : hwnd_(CreateWindowExW(
          WS_EX_CLIENTEDGE, ClassName, name, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS,
          0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
          reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr)) {
    // Messages sent while CreateWindowExW runs arrive before this pointer is stored; Procedure
    // reads null for them.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

CellPanel::~CellPanel() {
    // The window still exists after this, and Paint copies nothing once memory_ is null.
    FreeImage();
    DestroyWindow(hwnd_);
}

void CellPanel::PlaceInterior(const RECT& interior, int edge) {
    const int width = interior.right - interior.left;
    const int height = interior.bottom - interior.top;
    // The image comes first, so that a paint caused by the move already finds the new size. With
    // an edge of 2, an interior from 10 to 110 gives a window starting at 8 and 104 wide.
    MakeImage(width, height);
    SetWindowPos(hwnd_, nullptr, interior.left - edge, interior.top - edge, width + 2 * edge,
                 height + 2 * edge, SWP_NOZORDER | SWP_NOACTIVATE);
    // The new image is blank everywhere, so the whole panel is due, not just what the move
    // uncovered.
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void CellPanel::FillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                         std::int32_t color) {
    Fill(x1, y1, x2, y2, ToPixel(color));
}

// Only what was drawn becomes due; the system adds it to the update region
// and paints it at the next pass of the message loop.
void CellPanel::Fill(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                     std::uint32_t pixel) {
    // The right and bottom edges are exclusive: x1 = -3 and x2 = 5 fill columns 0 to 4. Clipping
    // also keeps the writes below inside the image.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, width_);
    y2 = std::min(y2, height_);
    // Before the first PlaceInterior both sizes are 0, so every call ends here and the null bits_
    // is not touched.
    if (x1 >= x2 || y1 >= y2) return;
    for (std::int32_t y = y1; y < y2; ++y) {
        // Rows of 32-bit pixels need no padding, so width_ alone is the stride.
        std::uint32_t* const line = bits_ + static_cast<std::size_t>(y) * width_;
        std::fill(line + x1, line + x2, pixel);
    }
    const RECT due{x1, y1, x2, y2};
    InvalidateRect(hwnd_, &due, FALSE);
}

LRESULT CALLBACK CellPanel::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* panel = reinterpret_cast<CellPanel*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    switch (message) {
        case WM_PAINT:
            if (panel == nullptr) break;
            panel->Paint();
            return 0;
        case WM_ERASEBKGND:
            // Non-zero tells the system that the background is dealt with.
            return 1;
        case WM_LBUTTONDOWN:
            SetFocus(hwnd);
            return 0;
        case WM_KEYDOWN:
            // The window's message loop has handed the key to the logic; Tab
            // moves the focus between the panels, as in a dialog.
            if (wParam == VK_TAB) {
                // A negative state means that Shift is down, which walks the focus backwards.
                const BOOL back = GetKeyState(VK_SHIFT) < 0;
                if (HWND next = GetNextDlgTabItem(GetParent(hwnd), hwnd, back)) SetFocus(next);
            }
            return 0;
        default:
            break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void CellPanel::Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd_, &paint);
    const RECT& due = paint.rcPaint;
    // BeginPaint and EndPaint run even without an image: they clear the update region, and
    // WM_PAINT would otherwise keep coming.
    if (memory_ != nullptr) {
        BitBlt(dc, due.left, due.top, due.right - due.left, due.bottom - due.top, memory_, due.left,
               due.top, SRCCOPY);
    }
    EndPaint(hwnd_, &paint);
}

void CellPanel::MakeImage(int width, int height) {
    FreeImage();
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    // A DIB section cannot have an empty side, so the bitmap gets at least one pixel each way,
    // while width_ and height_ keep the 0 that makes Fill draw nothing.
    info.bmiHeader.biWidth = std::max(width_, 1);
    // Negative: rows from the top, as the game counts them.
    info.bmiHeader.biHeight = -std::max(height_, 1);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap_ == nullptr) ExitProcess(1);
    bits_ = static_cast<std::uint32_t*>(bits);
    std::fill(bits_, bits_ + static_cast<std::size_t>(width_) * height_, ToPixel(PanelBackColor));
    memory_ = CreateCompatibleDC(nullptr);
    // The DC's original bitmap is kept because FreeImage has to select it back.
    oldBitmap_ = SelectObject(memory_, bitmap_);
}

void CellPanel::FreeImage() {
    // memory_ stands for the whole set, which makes a second call, or one before any image exists,
    // harmless.
    if (memory_ == nullptr) return;
    // A bitmap cannot be deleted while a DC holds it, so it is swapped out first; deleting it also
    // frees the pixels behind bits_.
    SelectObject(memory_, oldBitmap_);
    DeleteDC(memory_);
    DeleteObject(bitmap_);
    memory_ = nullptr;
    bitmap_ = nullptr;
    bits_ = nullptr;
}
