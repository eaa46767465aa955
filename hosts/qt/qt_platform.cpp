// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/qt_platform.h"

#include <QApplication>
#include <QLabel>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "hosts/qt/box_dialog.h"
#include "hosts/qt/cell_panel.h"
#include "hosts/qt/main_window.h"
#include "hosts/qt/sound/canberra_sound.h"
#include "hosts/qt/window_system.h"
#include "platform/logic.h"

namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point ToTimePoint(double seconds) {
    return Clock::time_point(
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
}

}  // namespace

// Where no sound server takes the beep, the X bell stands in; the toolkit
// rings it on the game's thread.
QtPlatform::QtPlatform()
    : bell_(std::make_unique<CanberraSound>(), [] {
          QMetaObject::invokeMethod(
              qApp, [] { QApplication::beep(); }, Qt::QueuedConnection);
      }) {}

QtPlatform::~QtPlatform() = default;

void QtPlatform::ShowMainWindow() {
    MainWindow& window = Window();
    if (!windowSystem_) {
        windowSystem_ = WindowSystemWatch::Install(window, [this] { EndProgram(); });
    }
    window.ShowAtTopOfScreen();
    ratio_ = window.devicePixelRatioF();
    window.PlayPanel().setFocus();
    // Only now, so that loading the sound client never delays the window.
    bell_.Connect();
}

void QtPlatform::ProcessEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    FollowPixelRatio();
}

void QtPlatform::WaitForEvents(double deadline) {
    if (!(deadline > Now())) {
        ProcessEvents();
        return;
    }
    // One blocking pass handles whatever woke it; a second would only cost.
    // A wait with no deadline ends at the next event alone.
    if (!std::isinf(deadline)) waiter_.Arm(deadline);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    FollowPixelRatio();
}

WindowHolds QtPlatform::Holds() const {
    if (!window_) return {};
    WindowHolds holds = window_->Holds();
    if (windowSystem_) {
        holds.moving = windowSystem_->Moving();
        holds.hidden = holds.hidden || (window_->isVisible() && windowSystem_->Hidden());
    }
    return holds;
}

void QtPlatform::SleepUntil(double deadline) {
    std::this_thread::sleep_until(ToTimePoint(deadline));
}

// steady_clock is CLOCK_MONOTONIC, the clock of the deadline waiter.
double QtPlatform::Now() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

void QtPlatform::Reseed(float seed) { random_.Reseed(seed); }

double QtPlatform::Random() { return random_.Next(); }

void QtPlatform::Beep() { bell_.Ring(); }

void QtPlatform::SetScoreText(const std::string& text) {
    Window().ScoreLabel().setText(QString::fromStdString(text));
}

BoxButton QtPlatform::ShowBox(const Box& box) { return BoxDialog(box, &Window()).Ask(); }

Panel& QtPlatform::PlayPanel() { return Window().PlayPanel(); }

Panel& QtPlatform::NextPanel() { return Window().NextPanel(); }

void QtPlatform::EndProgram() {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
}

MainWindow& QtPlatform::Window() {
    if (!window_) window_ = std::make_unique<MainWindow>([this] { EndProgram(); });
    return *window_;
}

// The window moved to a screen of another scale, or the desktop's scale
// changed: the cells are measured in device pixels, so all are drawn anew.
void QtPlatform::FollowPixelRatio() {
    if (!window_) return;
    const qreal ratio = window_->devicePixelRatioF();
    if (ratio == ratio_) return;
    ratio_ = ratio;
    PanelsResized();
}
