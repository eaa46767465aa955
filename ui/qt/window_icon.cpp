/*
 * Builds one QIcon from six square PNG resources, named by pixel size.
 */
#include "ui/qt/window_icon.h"

QIcon WindowIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/tarnib-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}
