// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the playfield off a screenshot of the game's window taken at a scale
// factor, cell by cell, and prints it as 19 lines of 12 characters: '.' an
// empty cell, '#' a block, '?' a cell that is neither. A block is a frame of
// one black device pixel around an inside of one colour that fills it to the
// frame; an empty cell is blue throughout. Exits 1 when a cell is neither or
// a black pixel lies beyond the last cell.
// Usage: playfield_cells SCREENSHOT.png SCALE
#include <QImage>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "screenshot_arguments.h"

namespace {

constexpr QRgb Blue = qRgb(0, 0, 255);
constexpr QRgb Black = qRgb(0, 0, 0);

bool IsBlockColour(QRgb rgb) {
    return rgb == qRgb(255, 0, 255) || rgb == qRgb(255, 255, 0) || rgb == qRgb(0, 255, 0);
}

struct Geometry {
    int width, height;  // of a cell, in device pixels
};

// The top-left corner of a block's frame, which lies on the cell grid.
std::optional<QPoint> BlockCorner(const QImage& shot, const QRect& area) {
    for (int y = area.top(); y < area.bottom(); ++y) {
        for (int x = area.left(); x < area.right(); ++x) {
            if (shot.pixel(x, y) == Black && shot.pixel(x + 1, y) == Black &&
                shot.pixel(x, y + 1) == Black && IsBlockColour(shot.pixel(x + 1, y + 1))) {
                return QPoint(x, y);
            }
        }
    }
    return std::nullopt;
}

char Classify(const QImage& shot, const QRect& cell) {
    bool allBlue = true, frameBlack = true;
    std::optional<QRgb> inside;
    bool insideEven = true;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QRgb pixel = shot.pixel(x, y) | 0xFF000000;
            allBlue = allBlue && pixel == Blue;
            const bool onFrame =
                x == cell.left() || x == cell.right() || y == cell.top() || y == cell.bottom();
            if (onFrame) {
                frameBlack = frameBlack && pixel == Black;
            } else {
                if (!inside) inside = pixel;
                insideEven = insideEven && pixel == *inside && IsBlockColour(pixel);
            }
        }
    }
    if (allBlue) return '.';
    return frameBlack && insideEven ? '#' : '?';
}

}  // namespace

int main(int argc, char* argv[]) {
    const auto [shot, scale] = ReadScreenshotArguments(argc, argv);
    const int interiorWidth = static_cast<int>(290 * scale);
    const int interiorHeight = static_cast<int>(400 * scale);
    const Geometry cell{interiorWidth / 12, interiorHeight / 19};
    // The playfield is the only blue to the right of the preview.
    QRect blue;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = static_cast<int>(200 * scale); x < shot.width(); ++x) {
            if ((shot.pixel(x, y) | 0xFF000000) == Blue) blue |= QRect(x, y, 1, 1);
        }
    }
    if (blue.isEmpty()) {
        std::fprintf(stderr, "no playfield in the screenshot\n");
        return 1;
    }
    // A part pixel at an edge may be blue too, so the blue's corner is only
    // near the grid's origin; a block's corner pins it down.
    const std::optional<QPoint> corner = BlockCorner(shot, blue);
    if (!corner) {
        std::fprintf(stderr, "no block on the playfield\n");
        return 1;
    }
    const auto snap = [](int near, int onGrid, int step) {
        return onGrid - static_cast<int>(std::lround(double(onGrid - near) / step)) * step;
    };
    const QPoint origin(snap(blue.left(), corner->x(), cell.width),
                        snap(blue.top(), corner->y(), cell.height));
    bool damaged = false;
    for (int row = 0; row < 19; ++row) {
        char line[13] = {};
        for (int column = 0; column < 12; ++column) {
            const QRect area(origin.x() + column * cell.width, origin.y() + row * cell.height,
                             cell.width, cell.height);
            line[column] = Classify(shot, area);
            damaged = damaged || line[column] == '?';
        }
        std::printf("%s\n", line);
    }
    // Beyond the last cell the interior keeps the background.
    const QRect grid(origin, QSize(12 * cell.width, 19 * cell.height));
    for (int y = blue.top(); y <= blue.bottom(); ++y) {
        for (int x = blue.left(); x <= blue.right(); ++x) {
            if (!grid.contains(x, y) && (shot.pixel(x, y) | 0xFF000000) == Black) {
                std::fprintf(stderr, "black pixel at %d, %d beyond the last cell\n", x, y);
                damaged = true;
                y = blue.bottom();
                break;
            }
        }
    }
    return damaged ? 1 : 0;
}
