// SPDX-License-Identifier: GPL-3.0-or-later
// The bell's thread against a sound server whose calls the test controls: a
// stalled server never holds up a ring, late beeps are dropped rather than
// piled up, and a server that failed or came late is reached anew.
#include "hosts/qt/sound/desktop_bell.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

using namespace std::chrono_literals;

class FakeServer : public SoundServer {
public:
    bool MayAnswer() const override {
        const std::lock_guard lock(mutex);
        return mayAnswer;
    }

    bool Open() override {
        const std::lock_guard lock(mutex);
        ++opens;
        changed.notify_all();
        return reachable;
    }

    bool Play() override {
        std::unique_lock lock(mutex);
        // Counted before the wait, so a test can tell that the thread is inside a stalled call.
        // The wait gives up the mutex, which lets the test ring, read and release meanwhile.
        ++playing;
        changed.notify_all();
        changed.wait(lock, [this] { return !stalled; });
        --playing;
        // Each failure uses up one of failPlays: with 1, this call fails and the next succeeds.
        // Only successes count in plays.
        const bool played = failPlays == 0;
        if (played) ++plays;
        if (failPlays > 0) --failPlays;
        changed.notify_all();
        return played;
    }

    void Release() {
        {
            // The flag changes under the mutex so that a Play about to wait cannot miss it; the
            // block ends the lock before the wake-up.
            const std::lock_guard lock(mutex);
            stalled = false;
        }
        changed.notify_all();
    }

    // The bell's stand-in for a beep that no server took.
    void NoServer() {
        {
            const std::lock_guard lock(mutex);
            ++noServer;
        }
        changed.notify_all();
    }

    // Waits until the condition holds, for up to a time that only a fault
    // outlasts, and tells whether it came to hold; the condition reads the
    // server under its lock.
    template <typename Condition>
    bool Await(Condition condition, std::chrono::milliseconds limit = 10s) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, limit, condition);
    }

    template <typename Change>
    void Set(Change change) {
        const std::lock_guard lock(mutex);
        change();
    }

    mutable std::mutex mutex;
    std::condition_variable changed;
    bool mayAnswer = true;
    bool reachable = true;
    bool stalled = false;
    int failPlays = 0;
    int opens = 0;
    int playing = 0;
    int plays = 0;
    int noServer = 0;
};

class DesktopBellTest : public ::testing::Test {
protected:
    // No further play comes; a slow thread could only hide a fault here,
    // never fail a right bell.
    bool PlaysStayAt(int plays) {
        return !server->Await([this, plays] { return server->plays > plays; }, 200ms);
    }

    FakeServer* server = new FakeServer;
    // The bell's clock, which only the test moves.
    std::atomic<DesktopBell::Clock::rep> ticks{0};
    DesktopBell bell{
        std::unique_ptr<SoundServer>(server), [this] { server->NoServer(); },
        [this] { return DesktopBell::Clock::time_point(DesktopBell::Clock::duration(ticks)); }};
};

TEST_F(DesktopBellTest, RingsWhileAServerStallsCollapseIntoOneBeep) {
    server->Set([this] { server->stalled = true; });
    bell.Ring();
    ASSERT_TRUE(server->Await([this] { return server->playing == 1; }));
    for (int i = 0; i < 5; ++i) bell.Ring();
    server->Release();
    ASSERT_TRUE(server->Await([this] { return server->plays == 2; }));
    EXPECT_TRUE(PlaysStayAt(2)) << "the first beep and one for the five rung meanwhile";
    EXPECT_TRUE(server->Await([this] { return server->noServer == 0; }));
}

TEST_F(DesktopBellTest, ABeepThatWaitedTooLongIsDroppedAndTheNextIsHeard) {
    server->Set([this] { server->stalled = true; });
    bell.Ring();
    ASSERT_TRUE(server->Await([this] { return server->playing == 1; }));
    bell.Ring();
    ticks += std::chrono::duration_cast<DesktopBell::Clock::duration>(DesktopBell::MaxDelay + 1ms)
                 .count();
    server->Release();
    ASSERT_TRUE(server->Await([this] { return server->plays == 1; }));
    EXPECT_TRUE(PlaysStayAt(1)) << "a late beep was played";
    bell.Ring();
    ASSERT_TRUE(server->Await([this] { return server->plays == 2; }));
    EXPECT_TRUE(server->Await([this] { return server->noServer == 0; }));
}

TEST_F(DesktopBellTest, AFailedPlayConnectsAnewAndPlays) {
    bell.Connect();
    ASSERT_TRUE(server->Await([this] { return server->opens == 1; }));
    server->Set([this] { server->failPlays = 1; });
    bell.Ring();
    ASSERT_TRUE(server->Await([this] { return server->plays == 1; }));
    EXPECT_TRUE(server->Await([this] { return server->opens == 2 && server->noServer == 0; }));
}

TEST_F(DesktopBellTest, WithoutAServerTheStandInRingsUntilAServerStarts) {
    server->Set([this] { server->reachable = false; });
    bell.Connect();
    bell.Ring();
    ASSERT_TRUE(server->Await([this] { return server->noServer == 1; }));
    EXPECT_TRUE(server->Await([this] { return server->plays == 0; }));

    server->Set([this] { server->reachable = true; });
    bell.Ring();
    ASSERT_TRUE(server->Await([this] { return server->plays == 1; }));
    EXPECT_TRUE(server->Await([this] { return server->noServer == 1; }));
}

TEST_F(DesktopBellTest, NoConnectionIsTriedWhereNoServerCanAnswer) {
    server->Set([this] { server->mayAnswer = false; });
    bell.Connect();
    for (int ring = 1; ring <= 3; ++ring) {
        bell.Ring();
        ASSERT_TRUE(server->Await([this, ring] { return server->noServer == ring; }));
    }
    EXPECT_TRUE(server->Await([this] { return server->opens == 0; }));

    server->Set([this] { server->mayAnswer = true; });
    bell.Ring();
    ASSERT_TRUE(server->Await([this] { return server->plays == 1; }));
    EXPECT_TRUE(server->Await([this] { return server->opens == 1; }));
}

}  // namespace
