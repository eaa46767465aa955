// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "hosts/qt/broken_pipe.h"
#include "hosts/qt/command_line.h"
#include "hosts/qt/display_error.h"
#include "hosts/qt/lazy_icon_style.h"
#include "hosts/qt/qt_platform.h"
#include "platform/host.h"
#include "platform/logic.h"

// The game runs its own loop and pumps Qt's events from there.
int main(int argc, char* argv[]) {
    IgnoreBrokenPipes();
    switch (ReadCommandLine(argc, argv)) {
        case CommandLineRequest::Help:
            return PrintAnswer(UsageText());
        case CommandLineRequest::Version:
            return PrintAnswer(VersionText());
        case CommandLineRequest::Play:
            break;
    }
    // The game sends a few small cell rectangles per step; shared-memory
    // images would cost a round trip to the X server for each of them.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    // Qt's own event dispatcher does less per wake-up than the GLib one, and
    // the game wakes for every fall step.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
    // A Wayland compositor matches the window to its desktop entry by this id.
    QGuiApplication::setDesktopFileName("io.github.tarnib.Tarnib");
    DisplayErrorReport displayErrorReport(argc, argv);
    QApplication application(argc, argv);
    displayErrorReport.Finish();
    // The toolkit has taken its own options out; anything left is a mistake.
    if (argc > 1) return ReportUnknownOption(argv[1]);
    application.setStyle(new LazyIconStyle(application.style()->name()));
    QtPlatform platform;
    SetHost(platform);
    Main();
}
