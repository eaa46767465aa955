// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/sound/desktop_bell.h"

#include <utility>

// Hands beeps from the game's thread to a thread of its own. Connect and Ring only leave a request
// under the mutex and wake Run, which takes the requests out, releases the mutex and then calls
// the server, so a blocked server never keeps a caller waiting. Sound drops a beep that is too old
// and turns to noServer_ where the server cannot play it.
DesktopBell::DesktopBell(std::unique_ptr<SoundServer> server, std::function<void()> noServer,
                         std::function<Clock::time_point()> now)
    : server_(std::move(server)),
      noServer_(std::move(noServer)),
      now_(std::move(now)),
      thread_([this] { Run(); }) {}

DesktopBell::~DesktopBell() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void DesktopBell::Connect() {
    {
        const std::lock_guard lock(mutex_);
        connectAsked_ = true;
    }
    wake_.notify_one();
}

void DesktopBell::Ring() {
    {
        const std::lock_guard lock(mutex_);
        rung_ = now_();
    }
    wake_.notify_one();
}

void DesktopBell::Run() {
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || connectAsked_ || rung_; });
        if (stopping_) return;
        const bool connect = std::exchange(connectAsked_, false);
        const std::optional<Clock::time_point> rungAt = std::exchange(rung_, std::nullopt);
        lock.unlock();
        if (connect && !open_) open_ = server_->MayAnswer() && server_->Open();
        if (rungAt) Sound(*rungAt);
    }
}

void DesktopBell::Sound(Clock::time_point rungAt) {
    const auto inTime = [this, rungAt] { return now_() - rungAt <= MaxDelay; };
    if (!inTime()) return;
    if (open_ && server_->Play()) return;
    // The server may have gone and come back, or started after the game: a
    // new connection reaches it where the old one cannot.
    open_ = server_->MayAnswer() && server_->Open();
    // Open may have blocked, so the age is measured again: a ring at 0 ms whose Open returns at
    // 400 ms exceeds MaxDelay and ends silently, without noServer_ too.
    if (!inTime()) return;
    if (!open_ || !server_->Play()) noServer_();
}
