// SPDX-License-Identifier: GPL-3.0-or-later
// At the scale factor the test is run with (QT_SCALE_FACTOR), the panels
// measure and draw in device pixels, and what reaches the screen after any
// number of partial repaints is exactly what was drawn.
#include <gtest/gtest.h>
#include <qpa/qplatformbackingstore.h>

#include <QBackingStore>
#include <QTest>
#include <cmath>
#include <vector>

#include "hosts/qt/cell_panel.h"
#include "hosts/qt/main_window.h"

namespace {

// Set before the test program creates its QApplication; the scale comes from
// the test's environment.
[[maybe_unused]] const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");

constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb Magenta = 0xFFFF00FF;
constexpr QRgb Green = 0xFF00FF00;
// Nothing the window draws has this colour.
constexpr QRgb Unpainted = 0xFF123456;

class CellPanelHiDpiTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ratio = window.devicePixelRatioF();
    }

    MainWindow window{[] {}};
    qreal ratio = 1;
};

TEST_F(CellPanelHiDpiTest, InteriorsAreWholeDevicePixels) {
    const auto device = [this](int logical) { return static_cast<int>(logical * ratio); };
    EXPECT_EQ(window.PlayPanel().InteriorWidth(), device(290));
    EXPECT_EQ(window.PlayPanel().InteriorHeight(), device(400));
    EXPECT_EQ(window.NextPanel().InteriorWidth(), device(105));
    EXPECT_EQ(window.NextPanel().InteriorHeight(), device(97));
    if (ratio == 1.25) {
        EXPECT_EQ(window.PlayPanel().InteriorWidth(), 362) << "290 x 1.25 cut to a whole pixel";
        EXPECT_EQ(window.PlayPanel().InteriorHeight(), 500);
    }
}

// A board of cells as the game draws them, changed twice with a paint in
// between, then compared pixel by pixel with the window's backing store.
TEST_F(CellPanelHiDpiTest, ScreenShowsEveryChangedDevicePixel) {
    CellPanel& panel = window.PlayPanel();
    const int width = panel.InteriorWidth() / 12;
    const int height = panel.InteriorHeight() / 19;
    // What each cell holds: 0 empty, otherwise the inside colour.
    std::vector<QRgb> cells(12 * 19, 0);
    const auto draw = [&](int x, int y, QRgb inside) {
        const int left = x * width, top = y * height;
        cells[y * 12 + x] = inside;
        if (inside == 0) {
            panel.FillRect(left, top, left + width, top + height, 0xFF0000);
            return;
        }
        panel.FillRect(left, top, left + width, top + height, 0x000000);
        panel.FillRect(left + 1, top + 1, left + width - 1, top + height - 1,
                       inside == Magenta ? 0xFF00FF : 0x00FF00);
    };
    for (int y = 0; y < 19; ++y) {
        for (int x = 0; x < 12; ++x) draw(x, y, Magenta);
    }
    QCoreApplication::processEvents();
    for (int y = 0; y < 19; ++y) {
        for (int x = 0; x < 12; ++x) {
            if ((x + y) % 3 != 0) draw(x, y, 0);
        }
    }
    QCoreApplication::processEvents();
    for (int y = 1; y < 19; y += 4) {
        for (int x = 0; x < 12; x += 2) draw(x, y, Green);
    }
    QCoreApplication::processEvents();

    // The backing store holds what the last paints left, which the screen shows.
    const QImage screen =
        window.backingStore()->handle()->toImage().convertToFormat(QImage::Format_RGB32);
    // Cell (0, 0) is a block: its frame's corner is the interior's origin.
    const QPoint approximate =
        (panel.mapTo(&window, panel.contentsRect().topLeft()).toPointF() * ratio).toPoint();
    QPoint origin(-1, -1);
    for (int dy = -2; dy <= 2 && origin.x() < 0; ++dy) {
        for (int dx = -2; dx <= 2 && origin.x() < 0; ++dx) {
            const QPoint p = approximate + QPoint(dx, dy);
            if (screen.pixel(p) == Black && screen.pixel(p + QPoint(1, 1)) == Magenta) origin = p;
        }
    }
    ASSERT_GE(origin.x(), 0) << "no block at the interior's top-left corner";
    int wrong = 0;
    for (int y = 0; y < 19 * height; ++y) {
        for (int x = 0; x < 12 * width; ++x) {
            const int cx = x % width, cy = y % height;
            const QRgb inside = cells[(y / height) * 12 + x / width];
            const bool frame = cx == 0 || cy == 0 || cx == width - 1 || cy == height - 1;
            const QRgb expected = inside == 0 ? Blue : frame ? Black : inside;
            const QRgb seen = screen.pixel(origin + QPoint(x, y));
            if (seen != expected && ++wrong <= 5) {
                ADD_FAILURE() << "device pixel " << x << ", " << y << ": " << std::hex << seen
                              << " instead of " << expected;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

// The whole window is painted into an image filled first with a colour that
// nothing draws: every device pixel of each panel and of its surroundings is
// painted over, and on each side of a panel the two outer device pixels are
// the frame's lines with nothing but blue inside them.
TEST_F(CellPanelHiDpiTest, EveryDevicePixelOfThePanelsIsPaintedAndTheirFrameIsWhole) {
    QImage screen((QSizeF(window.size()) * ratio).toSize(), QImage::Format_RGB32);
    screen.setDevicePixelRatio(ratio);
    screen.fill(Unpainted);
    window.render(&screen);
    const QRgb background = screen.pixel(1, screen.height() - 2);
    for (CellPanel* panel : {&window.NextPanel(), &window.PlayPanel()}) {
        SCOPED_TRACE(panel->objectName().toStdString());
        const QRectF logical(panel->mapTo(&window, QPoint()), panel->size());
        const QRect device(
            QPoint(qRound(logical.left() * ratio), qRound(logical.top() * ratio)),
            QPoint(qRound(logical.right() * ratio) - 1, qRound(logical.bottom() * ratio) - 1));
        const QRect visible = device & screen.rect();
        int unpainted = 0;
        for (int y = visible.top() - 1; y <= visible.bottom() + 1; ++y) {
            for (int x = visible.left() - 1; x <= visible.right() + 1; ++x) {
                unpainted += screen.valid(x, y) && screen.pixel(x, y) == Unpainted;
            }
        }
        EXPECT_EQ(unpainted, 0);

        // From the outer edge inwards to the first cell, along the middle row
        // and column; the playfield's top side lies above the window.
        const int band = static_cast<int>(std::ceil(2 * ratio));
        const QPoint middle = device.center();
        const auto side = [&](QPoint edge, QPoint inwards) {
            std::vector<QRgb> pixels;
            for (int i = 0; i <= band; ++i) pixels.push_back(screen.pixel(edge + i * inwards));
            return pixels;
        };
        const auto left = side(QPoint(device.left(), middle.y()), QPoint(1, 0));
        const auto right = side(QPoint(device.right(), middle.y()), QPoint(-1, 0));
        const auto bottom = side(QPoint(middle.x(), device.bottom()), QPoint(0, -1));
        for (const auto* pixels : {&left, &right, &bottom}) {
            for (int i = 0; i < 2; ++i) {
                EXPECT_NE((*pixels)[i], Blue) << "frame line " << i;
                EXPECT_NE((*pixels)[i], background) << "frame line " << i;
                EXPECT_NE((*pixels)[i], Unpainted) << "frame line " << i;
            }
            for (int i = 2; i <= band; ++i) EXPECT_EQ((*pixels)[i], Blue) << "pixel " << i;
        }
        EXPECT_EQ(right, bottom) << "the light lines";
        EXPECT_NE(left, right) << "the frame is sunken";
        if (panel == &window.NextPanel()) {
            EXPECT_EQ(side(QPoint(middle.x(), device.top()), QPoint(0, 1)), left)
                << "the dark lines";
        }
    }
}

}  // namespace
