// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/seeded_random.h"

// A panel that is a plain pixel buffer, read back exactly by tests.
class FakePanel : public Panel {
public:
    FakePanel(std::int32_t width, std::int32_t height, std::int32_t backColor);

    std::int32_t InteriorWidth() const override { return width_; }
    std::int32_t InteriorHeight() const override { return height_; }
    std::int32_t BackColor() const override { return backColor_; }
    void FillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                  std::int32_t color) override;

    std::int32_t Pixel(std::int32_t x, std::int32_t y) const;
    // Rectangle operations so far: the cost of drawing.
    int operations = 0;
    // Off, the panel only counts: benchmarks then measure the logic alone.
    bool keepPixels = true;

private:
    void Set(std::int32_t x, std::int32_t y, std::int32_t color);

    std::int32_t width_;
    std::int32_t height_;
    std::int32_t backColor_;
    std::vector<std::int32_t> pixels_;
};

// Thrown by EndProgram, so a test can watch Main() end.
struct ProgramEnded {};
// Thrown by a wait that nothing scripted could ever end.
struct WaitedForever {};

// A host with a simulated clock: nothing sleeps, and a whole game plays the
// same way every time. Keys are scripted by time and go through KeyDown at
// the first event processing at or after that time, as the window would
// deliver them. Holds are scripted the same way: the window reports one from
// the first event processing at or after its start until its end.
class FakePlatform : public Platform {
public:
    static constexpr double StartTime = 1000.0;

    FakePlatform();

    void ShowMainWindow() override { ++windowsShown; }
    void ProcessEvents() override;
    void WaitForEvents(double deadline) override;
    void SleepUntil(double deadline) override;
    WindowHolds Holds() const override;
    double Now() override { return now; }
    void Reseed(float seed) override;
    double Random() override;
    void Beep() override { ++beeps; }
    void SetScoreText(const std::string& text) override { labels.push_back(text); }
    BoxButton ShowBox(const Box& box) override;
    Panel& PlayPanel() override { return play; }
    Panel& NextPanel() override { return next; }
    [[noreturn]] void EndProgram() override { throw ProgramEnded{}; }

    void PressKey(double time, std::int16_t code);
    void PressKeyNow(std::int16_t code) { PressKey(now, code); }
    // The window holds the game from start to end, as holds says.
    void Hold(double start, double end, WindowHolds holds);
    // Answers for the coming boxes; without one the answer is No.
    void AnswerNext(BoxButton answer) { answers.push_back(answer); }

    double now = StartTime;
    FakePanel play;
    FakePanel next;
    int windowsShown = 0;
    int beeps = 0;
    int eventProcessings = 0;
    std::vector<std::string> labels;
    // Every box shown, in order.
    std::vector<Box> questions;
    std::deque<BoxButton> answers;
    // Runs at every event processing, after keys were delivered.
    std::function<void()> onEvents;

private:
    struct ScriptedKey {
        double time;
        std::int16_t code;
    };
    struct ScriptedHold {
        double start;
        double end;
        WindowHolds holds;
    };
    void DeliverDueKeys();
    // The next moment at which an event is due before the deadline, or the
    // deadline.
    double NextEventBefore(double deadline) const;

    std::deque<ScriptedKey> keys_;
    std::vector<ScriptedHold> holds_;
    // A hold is seen from the first event processing within it.
    const ScriptedHold* seenHold_ = nullptr;
    SeededRandom random_;
};

// Installs a fresh FakePlatform as the host for one test.
class FakeHost {
public:
    FakeHost();
    FakePlatform* operator->() { return &platform_; }
    FakePlatform& operator*() { return platform_; }

private:
    FakePlatform platform_;
};
