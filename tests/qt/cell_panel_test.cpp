// SPDX-License-Identifier: GPL-3.0-or-later
// What the panel's drawing calls leave in its interior, read back through a
// real paint of the widget.
#include "hosts/qt/cell_panel.h"

#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QTest>
#include <vector>

namespace {

// Draws rectangles into a small parentless panel and checks the outcome in two ways. Most tests
// grab the widget, which forces a paint, and read the pixels inside its contents rectangle back as
// rows of text or as one colour. The last two show the panel instead and watch its paint events
// through a filter, to see when and where it repaints. The fixture builds a new panel for each
// test, so no drawing carries over.
constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb Black = 0xFF000000;

class CellPanelTest : public ::testing::Test {
protected:
    // The interior as painted, one character a pixel: '.' blue, '#' black,
    // 'o' anything else.
    std::vector<std::string> Interior() {
        // The grab paints the widget even when it was never shown. RGB32 reads back with full
        // alpha, so pixels can be compared directly with the opaque constants.
        const QImage painted = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect interior = panel.contentsRect();
        std::vector<std::string> rows;
        // QRect's bottom() and right() are the last pixels inside, hence <=: the 16 x 10 panel
        // gives rows 2 to 7 and columns 2 to 13.
        for (int y = interior.top(); y <= interior.bottom(); ++y) {
            std::string row;
            for (int x = interior.left(); x <= interior.right(); ++x) {
                const QRgb pixel = painted.pixel(x, y);
                row += pixel == Blue ? '.' : pixel == Black ? '#' : 'o';
            }
            rows.push_back(row);
        }
        return rows;
    }
    // Coordinates count from the interior's corner, so (0, 0) is the widget's pixel (2, 2).
    QRgb InteriorPixel(int x, int y) {
        const QPoint origin = panel.contentsRect().topLeft();
        return panel.grab().toImage().pixel(origin + QPoint(x, y));
    }

    // 12 x 6 inside the two-pixel sunken frame.
    CellPanel panel{nullptr, "panel", QRect(0, 0, 16, 10), CellPanel::Keys::Pass};
};

TEST_F(CellPanelTest, StartsBlueInsideAFrameOfTwoPixels) {
    EXPECT_EQ(panel.contentsRect(), QRect(2, 2, 12, 6));
    EXPECT_EQ(Interior(), std::vector<std::string>(6, "............"));
}

TEST_F(CellPanelTest, RectanglesStopShortOfTheirFarEdge) {
    // Covers columns 0 to 4 and rows 0 to 3; the green one then covers columns 1 to 3 and rows 1
    // to 2, which leaves a black border one pixel wide.
    panel.FillRect(0, 0, 5, 4, 0x000000);
    panel.FillRect(1, 1, 4, 3, 0x00FF00);
    panel.FillRect(6, 2, 8, 4, 0x000000);
    EXPECT_EQ(Interior(), (std::vector<std::string>{
                              "#####.......",
                              "#ooo#.......",
                              "#ooo#.##....",
                              "#####.##....",
                              "............",
                              "............",
                          }));
}

TEST_F(CellPanelTest, ColoursAreBlueGreenRed) {
    const struct {
        // The low byte is red and the third byte blue: 0x123456 reads back as red 0x56, green
        // 0x34, blue 0x12.
        std::int32_t color;
        QRgb rgb;
    } cases[] = {
        {0x0000FF, qRgb(0xFF, 0, 0)},       {0x00FF00, qRgb(0, 0xFF, 0)},
        {0xFF0000, qRgb(0, 0, 0xFF)},       {0x00FFFF, qRgb(0xFF, 0xFF, 0)},
        {0x123456, qRgb(0x56, 0x34, 0x12)},
    };
    for (const auto& c : cases) {
        panel.FillRect(0, 0, 1, 1, c.color);
        EXPECT_EQ(InteriorPixel(0, 0), c.rgb) << std::hex << c.color;
    }
}

TEST_F(CellPanelTest, DrawingOutsideTheInteriorIsClipped) {
    // Only columns 0 to 2 lie inside, over all six rows.
    panel.FillRect(-5, -5, 3, 100, 0x000000);
    panel.FillRect(6, 4, 2, 1, 0x000000);  // reversed: nothing
    panel.FillRect(10, 3, 30, 4, 0x000000);
    panel.FillRect(10, 3, 11, 30, 0x000000);
    EXPECT_EQ(Interior(), (std::vector<std::string>{
                              "###.........",
                              "###.........",
                              "###.........",
                              "###.......##",
                              "###.......#.",
                              "###.......#.",
                          }));
}

// Counts the panel's paints and keeps the last one's region.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget& target) { target.installEventFilter(this); }
    int paints = 0;
    QRegion region;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            // The region is in widget coordinates, so it includes the frame's offset of two
            // pixels.
            region = static_cast<QPaintEvent*>(event)->region();
        }
        // False passes the event on, so the panel still paints itself while being watched.
        return false;
    }
};

TEST_F(CellPanelTest, DrawingReachesTheScreenOnlyWhenEventsAreProcessed) {
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    // Installed only after the window is exposed, so that the paints of showing it are not
    // counted.
    PaintRecorder recorder(panel);
    panel.FillRect(1, 1, 4, 3, 0x00FF00);
    EXPECT_EQ(recorder.paints, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.paints, 1);
    // Interior (1, 1) to (4, 3) moves by the frame's two pixels to (3, 3) and is 3 wide and 2
    // high.
    EXPECT_EQ(recorder.region, QRegion(3, 3, 3, 2)) << "just the changed rectangle";
}

TEST_F(CellPanelTest, PartlyOverlappingRectanglesAreRepaintedWhole) {
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    PaintRecorder recorder(panel);
    panel.FillRect(1, 1, 4, 3, 0x00FF00);
    panel.FillRect(3, 2, 7, 5, 0x000000);
    panel.FillRect(2, 1, 3, 2, 0x000000);  // already due
    QCoreApplication::processEvents();
    // Checked before Interior(), whose grab paints the panel once more.
    EXPECT_EQ(recorder.paints, 1);
    // The second rectangle, (3, 2) to (7, 5), becomes (5, 4) with size 4 x 3; the third lies
    // within the first and adds nothing.
    EXPECT_EQ(recorder.region, QRegion(3, 3, 3, 2) + QRegion(5, 4, 4, 3));
    EXPECT_EQ(Interior()[3], "...####.....");
}

}  // namespace
