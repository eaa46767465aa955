// SPDX-License-Identifier: GPL-3.0-or-later
// Mid-game, the window moves to a screen of another scale (two offscreen
// screens of scale 1 and 2, the test's environment sets them): at the next event
// processing every cell on the playfield is drawn at the new size, and none
// of the old size is left.
#include <gtest/gtest.h>
#include <qpa/qplatformbackingstore.h>

#include <QApplication>
#include <QBackingStore>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "game/game_loop.h"
#include "hosts/qt/cell_panel.h"
#include "hosts/qt/main_window.h"
#include "hosts/qt/qt_platform.h"
#include "platform/host.h"
#include "playfield/board.h"
#include "playfield/state.h"
#include "ui/cell_drawing.h"

namespace {

constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb Black = 0xFF000000;

QRgb Colour(std::int32_t code) {
    const std::int32_t bgr = BlockColor(code);
    return qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

MainWindow* GameWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<MainWindow*>(widget)) return window;
    }
    return nullptr;
}

// Device pixels of the playfield that differ from what Board says, at cells
// of the given size; the first few are reported.
int WrongPixels(const QImage& screen, QPoint origin, int width, int height) {
    int wrong = 0;
    for (int y = 0; y < BoardHeight * height; ++y) {
        for (int x = 0; x < BoardWidth * width; ++x) {
            const int code = Board(x / width + 1, y / height + 1);
            const int cx = x % width, cy = y % height;
            const bool frame = cx == 0 || cy == 0 || cx == width - 1 || cy == height - 1;
            const QRgb expected = code == 0 ? Blue : frame ? Black : Colour(code);
            const QRgb seen = screen.pixel(origin + QPoint(x, y));
            if (seen != expected && ++wrong <= 5) {
                ADD_FAILURE() << "device pixel " << x << ", " << y << ": " << std::hex << seen
                              << " instead of " << expected;
            }
        }
    }
    return wrong;
}

TEST(PixelRatioChangeTest, EveryCellIsDrawnAtTheNewScaleAtOnce) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    QtPlatform platform;
    SetHost(platform);
    platform.ShowMainWindow();
    MainWindow& window = *GameWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const qreal before = window.devicePixelRatioF();
    StartGame();
    ASSERT_TRUE(SpawnPiece());
    DrawPiece(PieceColor);
    Board(1, BoardHeight) = 2;
    DrawCell(1, BoardHeight, 2);
    Board(BoardWidth, BoardHeight) = 3;
    DrawCell(BoardWidth, BoardHeight, 3);
    platform.ProcessEvents();
    const Grid board = Board;
    const int oldWidth = CellWidth, oldHeight = CellHeight;

    QScreen* other = QGuiApplication::screens()[0];
    if (other == window.screen()) other = QGuiApplication::screens()[1];
    window.move(other->geometry().topLeft() + QPoint(20, 20));
    for (int i = 0; i < 100 && window.devicePixelRatioF() == before; ++i) QTest::qWait(10);
    const qreal ratio = window.devicePixelRatioF();
    ASSERT_NE(ratio, before);
    platform.ProcessEvents();
    // The repaint that the redraw asked for.
    QTest::qWait(50);

    EXPECT_EQ(Board, board);
    const int width = static_cast<int>(290 * ratio) / 12;
    const int height = static_cast<int>(400 * ratio) / 19;
    ASSERT_NE(width, oldWidth);
    ASSERT_NE(height, oldHeight);
    EXPECT_EQ(CellWidth, width);
    EXPECT_EQ(CellHeight, height);
    EXPECT_EQ(NextCellWidth, static_cast<int>(105 * ratio) / 5);
    const QImage screen =
        window.backingStore()->handle()->toImage().convertToFormat(QImage::Format_RGB32);
    CellPanel& panel = window.PlayPanel();
    const QPoint origin =
        (panel.mapTo(&window, panel.contentsRect().topLeft()).toPointF() * ratio).toPoint();
    EXPECT_EQ(WrongPixels(screen, origin, width, height), 0);
}

}  // namespace
