// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "game/game_loop.h"
#include "platform/host.h"
#include "platform/qt/broken_pipe.h"
#include "platform/qt/qt_platform.h"

// The game runs its own loop and pumps Qt's events from there.
int main(int argc, char* argv[]) {
    IgnoreBrokenPipes();
    // The game sends a few small cell rectangles per step; shared-memory
    // images would cost a round trip to the X server for each of them.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    // Qt's own event dispatcher does less per wake-up than the GLib one, and
    // the game wakes for every fall step.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
    QApplication application(argc, argv);
    QtPlatform platform;
    SetHost(platform);
    Main();
}
