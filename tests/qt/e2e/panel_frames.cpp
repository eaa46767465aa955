// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the frames of both panels off a screenshot of the game's window taken
// at a scale factor: every device pixel from one pixel outside each panel to
// its interior, printed one a line as "PANEL X Y RRGGBB" so that two shots can
// be compared. Exits 1 when one of them is black, which nothing paints there
// (a new window's unpainted pixels are black), or when a side of a frame does
// not show its two lines, one device pixel each, with blue inside them.
// Usage: panel_frames SCREENSHOT.png SCALE
#include <QImage>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "screenshot_arguments.h"

namespace {

constexpr QRgb Blue = qRgb(0, 0, 255);
constexpr QRgb Black = qRgb(0, 0, 0);

struct Panel {
    const char* name;
    QRect logical;  // in the client area, below the menu bar
    QSize interior;
};

constexpr Panel Panels[] = {
    {"picNext", QRect(61, 21, 109, 101), QSize(105, 97)},
    {"picPlay", QRect(246, -2, 294, 404), QSize(290, 400)},
};

}  // namespace

int main(int argc, char* argv[]) {
    const auto [shot, scale] = ReadScreenshotArguments(argc, argv);
    const auto pixel = [&shot](int x, int y) { return shot.pixel(x, y) | 0xFF000000; };
    // The playfield's interior starts at the client area's top; its first
    // column stays empty near the top while a game runs.
    const int column = static_cast<int>(std::lround(250 * scale)) + 1;
    int clientTop = 0;
    while (clientTop < shot.height() && pixel(column, clientTop) != Blue) ++clientTop;
    if (clientTop == shot.height()) {
        std::fprintf(stderr, "no playfield in the screenshot\n");
        return 1;
    }
    const int menuBar = static_cast<int>(std::lround(clientTop / scale));
    const auto device = [scale](double logical) {
        return static_cast<int>(std::lround(logical * scale));
    };

    bool damaged = false;
    for (const Panel& panel : Panels) {
        const QRect logical = panel.logical.translated(0, menuBar);
        const QRect outer(QPoint(device(logical.left()), device(logical.top())),
                          QPoint(device(logical.left() + logical.width()) - 1,
                                 device(logical.top() + logical.height()) - 1));
        const QRect inner(QPoint(device(logical.left() + 2), device(logical.top() + 2)),
                          QSize(static_cast<int>(panel.interior.width() * scale),
                                static_cast<int>(panel.interior.height() * scale)));
        int black = 0;
        const QRect around = outer.adjusted(-1, -1, 1, 1);
        for (int y = std::max(around.top(), clientTop); y <= around.bottom(); ++y) {
            for (int x = around.left(); x <= around.right(); ++x) {
                if (inner.contains(x, y) || !shot.valid(x, y)) continue;
                std::printf("%s %d %d %06X\n", panel.name, x, y, pixel(x, y) & 0xFFFFFF);
                black += pixel(x, y) == Black;
            }
        }
        if (black > 0) {
            std::fprintf(stderr, "%s: %d black pixels in its frame\n", panel.name, black);
            damaged = true;
        }
        // Each side from its outer edge inwards, along the middle row or column;
        // the playfield's top lies above the client area.
        const QRgb background = pixel(around.left(), outer.center().y());
        const struct {
            const char* name;
            QPoint edge, inwards;
        } sides[] = {
            {"left", QPoint(outer.left(), outer.center().y()), QPoint(1, 0)},
            {"right", QPoint(outer.right(), outer.center().y()), QPoint(-1, 0)},
            {"top", QPoint(outer.center().x(), outer.top()), QPoint(0, 1)},
            {"bottom", QPoint(outer.center().x(), outer.bottom()), QPoint(0, -1)},
        };
        for (const auto& side : sides) {
            if (side.edge.y() < clientTop) continue;
            const QRgb lines[] = {
                pixel(side.edge.x(), side.edge.y()),
                pixel(side.edge.x() + side.inwards.x(), side.edge.y() + side.inwards.y())};
            bool whole = lines[0] != lines[1];
            for (const QRgb line : lines) whole = whole && line != Blue && line != background;
            for (QPoint p = side.edge + 2 * side.inwards; !inner.contains(p); p += side.inwards) {
                whole = whole && pixel(p.x(), p.y()) == Blue;
            }
            if (!whole) {
                std::fprintf(stderr, "%s: the %s side of its frame is not two lines and blue\n",
                             panel.name, side.name);
                damaged = true;
            }
        }
    }
    return damaged ? 1 : 0;
}
