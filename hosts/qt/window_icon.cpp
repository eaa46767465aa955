// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/window_icon.h"

// The window carries the two small images; launchers take the larger sizes
// from the installed icon theme, and decoding those at start-up would only
// delay the first picture.
QIcon WindowIcon() {
    QIcon icon;
    for (const int size : {16, 32}) {
        icon.addFile(QStringLiteral(":/icons/tarnib-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}
