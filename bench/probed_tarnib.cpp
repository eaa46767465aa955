// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program with a probe on its platform: how late fall-step waits
// return after their deadline, and how long a key waits between reaching the
// toolkit and reaching the game, printed at the end. The shipped program
// carries none of it.
#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "game/game_loop.h"
#include "hosts/qt/lazy_icon_style.h"
#include "hosts/qt/qt_platform.h"
#include "platform/host.h"
#include "platform/logic.h"
#include "playfield/state.h"

namespace {

void Print(const char* what, std::vector<double> samples) {
    if (samples.empty()) {
        std::fprintf(stderr, "%s: no samples\n", what);
        return;
    }
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double q) {
        return samples[static_cast<std::size_t>(q * (samples.size() - 1))];
    };
    std::fprintf(stderr, "%s: n=%zu median=%.3f ms p99=%.3f ms max=%.3f ms\n", what, samples.size(),
                 at(0.5) * 1e3, at(0.99) * 1e3, samples.back() * 1e3);
}

class ProbedPlatform : public QtPlatform, public QObject {
public:
    ProbedPlatform() { qApp->installEventFilter(this); }

    void ProcessEvents() override {
        QtPlatform::ProcessEvents();
        EventsHandled();
    }

    void WaitForEvents(double deadline) override {
        QtPlatform::WaitForEvents(deadline);
        if (const double now = Now(); now >= deadline) lateness_.push_back(now - deadline);
        EventsHandled();
    }

    [[noreturn]] void EndProgram() override {
        Print("fall wait lateness", lateness_);
        Print("key to game", keyDelays_);
        QtPlatform::EndProgram();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && keySeen_ < 0) keySeen_ = Now();
        return false;
    }

private:
    // The game reads the latch right after every event processing.
    void EventsHandled() {
        if (keySeen_ < 0) return;
        if (LastKey != 0) keyDelays_.push_back(Now() - keySeen_);
        keySeen_ = -1;
    }

    std::vector<double> lateness_;
    std::vector<double> keyDelays_;
    double keySeen_ = -1;
};

}  // namespace

// As the shipped program starts, less its command line.
int main(int argc, char* argv[]) {
    qputenv("QT_XCB_NO_MITSHM", "1");
    qputenv("QT_NO_GLIB", "1");
    QApplication application(argc, argv);
    application.setStyle(new LazyIconStyle(application.style()->name()));
    ProbedPlatform platform;
    SetHost(platform);
    Main();
}
