#pragma once

#include <QIcon>

// The application icon, 16x16 up to 256x256.
QIcon WindowIcon();
