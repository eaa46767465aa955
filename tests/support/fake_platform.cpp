// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fake_platform.h"

#include <algorithm>
#include <limits>

#include "platform/host.h"
#include "platform/logic.h"
#include "playfield/state.h"
#include "ui/window.h"

// Stands in for the window, the clock and the panels, so that games run without waiting and tests
// can read back what was drawn. Scripted keys and holds lie in queues; time moves only when the
// game waits or sleeps, or a test sets it. A wait jumps to the next scripted moment or its
// deadline and then processes events, which delivers due keys, updates the hold seen and runs the
// test's hook, in that order.
FakePanel::FakePanel(std::int32_t width, std::int32_t height, std::int32_t backColor)
    : width_(width),
      height_(height),
      backColor_(backColor),
      pixels_(static_cast<std::size_t>(width * height), backColor) {}

// Pixels outside the panel are dropped; without the check, x equal to the width would colour the
// next row's first pixel.
void FakePanel::Set(std::int32_t x, std::int32_t y, std::int32_t color) {
    if (x >= 0 && x < width_ && y >= 0 && y < height_) {
        pixels_[static_cast<std::size_t>(y * width_ + x)] = color;
    }
}

std::int32_t FakePanel::Pixel(std::int32_t x, std::int32_t y) const {
    return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

void FakePanel::FillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                         std::int32_t color) {
    // Counted before the early return, so the cost is known even when no pixels are kept.
    ++operations;
    if (!keepPixels) return;
    // The right and bottom edges are excluded: x from 0 to 48 fills pixels 0 to 47.
    for (std::int32_t y = y1; y < y2; ++y) {
        for (std::int32_t x = x1; x < x2; ++x) Set(x, y, color);
    }
}

FakePlatform::FakePlatform()
    : play(Interior(PlayPanelControl.frame).width, Interior(PlayPanelControl.frame).height,
           PanelBackColor),
      next(Interior(NextPanelControl.frame).width, Interior(NextPanelControl.frame).height,
           PanelBackColor) {}

void FakePlatform::PressKey(double time, std::int16_t code) {
    // Keeps the queue sorted by time, as delivery looks only at its front. Keys of equal time stay
    // in the order they were scripted.
    const auto later = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](double t, const ScriptedKey& k) { return t < k.time; });
    keys_.insert(later, {time, code});
}

void FakePlatform::Hold(double start, double end, WindowHolds holds) {
    holds_.push_back({start, end, holds});
}

WindowHolds FakePlatform::Holds() const {
    // A hold ends by the clock alone, but begins only once an event processing has seen it.
    if (seenHold_ != nullptr && now < seenHold_->end) return seenHold_->holds;
    return {};
}

void FakePlatform::DeliverDueKeys() {
    ++eventProcessings;
    // Every key event overwrites the latch, so of several only the last counts.
    while (!keys_.empty() && keys_.front().time <= now) {
        KeyDown(keys_.front().code, false, MenuShortcuts::Offered);
        keys_.pop_front();
    }
    seenHold_ = nullptr;
    for (const ScriptedHold& hold : holds_) {
        // Where holds overlap, the one scripted last is reported.
        if (hold.start <= now && now < hold.end) seenHold_ = &hold;
    }
    if (onEvents) onEvents();
}

double FakePlatform::NextEventBefore(double deadline) const {
    double next = deadline;
    if (!keys_.empty()) next = std::min(next, keys_.front().time);
    for (const ScriptedHold& hold : holds_) {
        if (hold.start > now) next = std::min(next, hold.start);
        if (hold.end > now) next = std::min(next, hold.end);
    }
    return next;
}

void FakePlatform::ProcessEvents() { DeliverDueKeys(); }

void FakePlatform::WaitForEvents(double deadline) {
    // A deadline already reached still processes events once, without moving the clock.
    if (!(deadline > now)) {
        DeliverDueKeys();
        return;
    }
    const double next = NextEventBefore(deadline);
    // A wait with no deadline and nothing to come would never end.
    if (next == std::numeric_limits<double>::infinity()) throw WaitedForever{};
    // A key may be overdue after a sleep: with now at 1005 and a key at 1003, the clock stays at
    // 1005.
    now = std::max(now, next);
    DeliverDueKeys();
}

// Delivers nothing: keys that fall due meanwhile wait for the next event processing.
void FakePlatform::SleepUntil(double deadline) { now = std::max(now, deadline); }

void FakePlatform::Reseed(float seed) { random_.Reseed(seed); }

double FakePlatform::Random() { return random_.Next(); }

BoxButton FakePlatform::ShowBox(const Box& box) {
    questions.push_back(box);
    if (answers.empty()) return BoxButton::No;
    const BoxButton answer = answers.front();
    answers.pop_front();
    return answer;
}

FakeHost::FakeHost() {
    // The latch is global, so a key left by an earlier test would otherwise reach this one.
    LastKey = 0;
    SetHost(platform_);
}
