// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "hosts/qt/sound/sound_server.h"

// The desktop's "bell" sound event, played by the sound server on a thread of
// its own: a slow, stopped or vanished server never holds up the game. This
// toolkit needs it where the others do not: Windows plays its beep through
// the system and a browser through its own audio, but Qt's beep is the X
// bell, which Wayland lacks and most desktops switch off or show instead of
// sounding, and the Linux sound server is a separate process that can stall.
class DesktopBell {
public:
    using Clock = std::chrono::steady_clock;
    // A beep heard later than this would no longer belong to its landing.
    static constexpr Clock::duration MaxDelay = std::chrono::milliseconds(300);

    // noServer runs on the sound thread for a beep that no server took; now
    // tells the time of a ring and of its beep.
    DesktopBell(std::unique_ptr<SoundServer> server, std::function<void()> noServer,
                std::function<Clock::time_point()> now = Clock::now);
    // Waits for a call into the server to return.
    ~DesktopBell();
    DesktopBell(const DesktopBell&) = delete;
    DesktopBell& operator=(const DesktopBell&) = delete;

    // Connects ahead of the first beep; returns at once.
    void Connect();
    // Returns at once. A beep still waiting for the thread is replaced, so
    // beeps never pile up behind a stalled server.
    void Ring();

private:
    void Run();
    void Sound(Clock::time_point rungAt);

    std::unique_ptr<SoundServer> server_;
    std::function<void()> noServer_;
    std::function<Clock::time_point()> now_;
    bool open_ = false;  // the sound thread's alone

    std::mutex mutex_;
    std::condition_variable wake_;
    bool connectAsked_ = false;
    std::optional<Clock::time_point> rung_;
    bool stopping_ = false;
    // Last, so that it starts once the rest is in place.
    std::thread thread_;
};
