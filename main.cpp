#include <QApplication>

#include "game/game_loop.h"
#include "platform/host.h"
#include "platform/qt/qt_platform.h"

// The game runs its own loop and pumps Qt's events from there.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QtPlatform platform;
    SetHost(platform);
    Main();
}
