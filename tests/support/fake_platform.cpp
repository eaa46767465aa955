// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fake_platform.h"

#include <algorithm>

#include "platform/host.h"
#include "playfield/state.h"

FakePanel::FakePanel(std::int32_t width, std::int32_t height, std::int32_t backColor)
    : width_(width),
      height_(height),
      backColor_(backColor),
      pixels_(static_cast<std::size_t>(width * height), backColor) {}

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
    ++operations;
    if (!keepPixels) return;
    for (std::int32_t y = y1; y < y2; ++y) {
        for (std::int32_t x = x1; x < x2; ++x) Set(x, y, color);
    }
}

void FakePanel::DrawOutline(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                            std::int32_t color) {
    ++operations;
    if (!keepPixels) return;
    for (std::int32_t x = x1; x < x2; ++x) {
        Set(x, y1, color);
        Set(x, y2 - 1, color);
    }
    for (std::int32_t y = y1; y < y2; ++y) {
        Set(x1, y, color);
        Set(x2 - 1, y, color);
    }
}

FakePlatform::FakePlatform() : play(290, 400, 0xFF0000), next(105, 97, 0xFF0000) {}

void FakePlatform::PressKey(double time, std::int16_t code) {
    const auto later = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](double t, const ScriptedKey& k) { return t < k.time; });
    keys_.insert(later, {time, code});
}

void FakePlatform::DeliverDueKeys() {
    ++eventProcessings;
    // Every key event overwrites the latch, so of several only the last counts.
    while (!keys_.empty() && keys_.front().time <= now) {
        LastKey = keys_.front().code;
        keys_.pop_front();
    }
    if (onEvents) onEvents();
}

void FakePlatform::ProcessEvents() { DeliverDueKeys(); }

void FakePlatform::WaitForEvents(double deadline) {
    const bool keyDue = !keys_.empty() && keys_.front().time < deadline;
    now = std::max(now, keyDue ? keys_.front().time : deadline);
    DeliverDueKeys();
}

void FakePlatform::SleepUntil(double deadline) { now = std::max(now, deadline); }

void FakePlatform::Reseed(float seed) { random_.Reseed(seed); }

double FakePlatform::Random() { return random_.Next(); }

Answer FakePlatform::AskYesNo(const std::string& title, const std::string& prompt) {
    questions.push_back({title, prompt});
    if (answers.empty()) return Answer::No;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

FakeHost::FakeHost() {
    LastKey = 0;
    SetHost(platform_);
}
