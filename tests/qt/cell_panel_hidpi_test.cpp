// SPDX-License-Identifier: GPL-3.0-or-later
// At two device pixels a logical one, cells keep hard edges.
#include <gtest/gtest.h>

#include "ui/qt/cell_panel.h"

namespace {

// Set before the test program creates its QApplication, which reads it once.
[[maybe_unused]] const bool scaled = qputenv("QT_SCALE_FACTOR", "2");

TEST(CellPanelHiDpiTest, DrawsWholeDevicePixelsAtRatioTwo) {
    CellPanel panel(nullptr, "panel", QRect(0, 0, 16, 10), CellPanel::Keys::Pass);
    ASSERT_DOUBLE_EQ(panel.devicePixelRatioF(), 2.0);
    panel.DrawOutline(1, 1, 5, 4, 0x000000);
    panel.FillRect(2, 2, 4, 3, 0x00FF00);

    const QImage painted = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(painted.size(), QSize(32, 20));
    const QRect outline(QPoint(1, 1), QPoint(4, 3));
    const QRect fill(QPoint(2, 2), QPoint(3, 2));
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 24; ++x) {
            const QPoint logical(x / 2, y / 2);
            const QRgb expected = fill.contains(logical)      ? qRgb(0, 0xFF, 0)
                                  : outline.contains(logical) ? qRgb(0, 0, 0)
                                                              : qRgb(0, 0, 0xFF);
            // The interior starts after the two-pixel frame, four device pixels.
            EXPECT_EQ(painted.pixel(4 + x, 4 + y), expected) << "device pixel " << x << ", " << y;
        }
    }
}

}  // namespace
