// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two arguments of the tools that read the game off a screenshot:
// SCREENSHOT.png SCALE. A usage line or a complaint ends the tool with 2.

#include <QImage>
#include <cstdio>
#include <cstdlib>

struct Screenshot {
    QImage shot;  // RGB32
    double scale;
};

inline Screenshot ReadScreenshotArguments(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SCREENSHOT.png SCALE\n", argv[0]);
        std::exit(2);
    }
    const QImage shot =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const double scale = std::atof(argv[2]);
    if (shot.isNull() || !(scale > 0)) {
        std::fprintf(stderr, "cannot read %s at scale %s\n", argv[1], argv[2]);
        std::exit(2);
    }
    return {shot, scale};
}
