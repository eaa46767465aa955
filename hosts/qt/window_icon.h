// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The application icon at 32x32 and 16x16.
QIcon WindowIcon();
