// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/window_icon.h"

#include <QImageReader>
#include <QPixmap>

// The window carries the two small images; launchers take the larger sizes
// from the installed icon theme, and decoding those at start-up would only
// delay the first picture. The reader is told the format and told not to
// guess: guessing loads every image plugin, and their libraries, first.
QIcon WindowIcon() {
    QIcon icon;
    for (const int size : {16, 32}) {
        QImageReader reader(QStringLiteral(":/icons/tarnib-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
