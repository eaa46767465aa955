// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/fall_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "playfield/state.h"

namespace {

// Gathers two sets of timings in seconds on the steady clock and prints their spread to stderr in
// milliseconds. An event filter on the application stamps a key press, and the next
// ProbeEventsHandled turns that stamp into a sample; ProbeWaitReturned adds the other set
// directly.
double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::vector<double> lateness;
std::vector<double> keyDelays;
// Negative while no press is pending. Later presses in the same batch keep the first stamp, so the
// longest wait is measured.
double keySeen = -1;

class KeySpy : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && keySeen < 0) keySeen = Seconds();
        return false;
    }
};

void Print(const char* what, std::vector<double> samples) {
    if (samples.empty()) {
        std::fprintf(stderr, "%s: no samples\n", what);
        return;
    }
    std::sort(samples.begin(), samples.end());
    // The rank is rounded down: of 10 samples, q = 0.99 gives 8.91 and picks index 8, the second
    // largest.
    const auto at = [&](double q) {
        return samples[static_cast<std::size_t>(q * (samples.size() - 1))];
    };
    std::fprintf(stderr, "%s: n=%zu median=%.3f ms p99=%.3f ms max=%.3f ms\n", what, samples.size(),
                 at(0.5) * 1e3, at(0.99) * 1e3, samples.back() * 1e3);
}

}  // namespace

void ProbeInstall() { QCoreApplication::instance()->installEventFilter(new KeySpy); }

// The game reads the latch right after every event processing.
void ProbeEventsHandled() {
    if (keySeen < 0) return;
    // A press that left the latch at zero gives no sample, but its stamp is still cleared below.
    if (LastKey != 0) keyDelays.push_back(Seconds() - keySeen);
    keySeen = -1;
}

void ProbeWaitReturned(double deadline, double now) {
    // A wait that an event ended early adds nothing, nor does one with an infinite deadline.
    if (now >= deadline) lateness.push_back(now - deadline);
}

void ProbeReport() {
    Print("fall wait lateness", lateness);
    Print("key to game", keyDelays);
}
