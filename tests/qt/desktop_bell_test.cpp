// SPDX-License-Identifier: GPL-3.0-or-later
// The bell's thread against a sound server whose calls the test controls: a
// stalled server never holds up a ring, late beeps are dropped rather than
// piled up, and a server that failed or came late is reached anew.
#include "hosts/qt/desktop_bell.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Lets a test decide whether a sound server can be reached, stalls or fails, and counts what the
// bell's thread asks of it. The fields are shared between the two threads under one mutex; opening
// and playing notify the condition variable, on which the test waits through Await. The fixture
// hands the server to the bell but keeps a plain pointer for setting flags and reading counts. A
// typical test sets the flags, rings, awaits a count and then compares the rest.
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

    // Waits, up to a generous limit, until the condition holds.
    template <typename Condition>
    bool Await(Condition condition) {
        // The condition runs with the mutex held, so it reads the fields directly and must not
        // lock again, as Plays() does. After the limit the result is false.
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 10s, condition);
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
};

class DesktopBellTest : public ::testing::Test {
protected:
    int Plays() {
        const std::lock_guard lock(server->mutex);
        return server->plays;
    }

    // What the thread has left to do settles within this time.
    static void Settle() { std::this_thread::sleep_for(100ms); }

    // The bell's unique_ptr owns the server, so this pointer is valid only while the bell keeps
    // it. Both members above the bell are initialised before it and outlive its destructor.
    FakeServer* server = new FakeServer;
    std::atomic<int> noServer{0};
    DesktopBell bell{std::unique_ptr<SoundServer>(server), [this] { ++noServer; }};
};

TEST_F(DesktopBellTest, RingsWhileAServerStallsCollapseIntoOneBeep) {
    server->stalled = true;
    bell.Ring();
    ASSERT_TRUE(server->Await([this] { return server->playing == 1; }));
    // The first beep still blocks the thread, yet these calls have to return. All five leave a
    // single beep due, so plays ends at 2, not 6.
    for (int i = 0; i < 5; ++i) bell.Ring();
    server->Release();
    ASSERT_TRUE(server->Await([this] { return server->plays == 2; }));
    // Await returns as soon as the count is reached; the pause gives a surplus beep time to show
    // itself.
    Settle();
    EXPECT_EQ(Plays(), 2) << "the first beep and one for the five rung meanwhile";
    EXPECT_EQ(noServer, 0);
}

TEST_F(DesktopBellTest, ABeepThatWaitedTooLongIsDroppedAndTheNextIsHeard) {
    server->stalled = true;
    bell.Ring();
    ASSERT_TRUE(server->Await([this] { return server->playing == 1; }));
    bell.Ring();
    // The second ring grows older than MaxDelay while the first play holds the thread.
    std::this_thread::sleep_for(DesktopBell::MaxDelay + 100ms);
    server->Release();
    ASSERT_TRUE(server->Await([this] { return server->plays == 1; }));
    Settle();
    EXPECT_EQ(Plays(), 1) << "a late beep was played";
    bell.Ring();
    ASSERT_TRUE(server->Await([this] { return server->plays == 2; }));
    EXPECT_EQ(noServer, 0);
}

TEST_F(DesktopBellTest, AFailedPlayConnectsAnewAndPlays) {
    bell.Connect();
    ASSERT_TRUE(server->Await([this] { return server->opens == 1; }));
    server->mutex.lock();
    server->failPlays = 1;
    server->mutex.unlock();
    bell.Ring();
    ASSERT_TRUE(server->Await([this] { return server->plays == 1; }));
    // One open from Connect and one after the failed play; the same ring is then heard.
    EXPECT_EQ(server->opens, 2);
    EXPECT_EQ(noServer, 0);
}

TEST_F(DesktopBellTest, WithoutAServerTheStandInRingsUntilAServerStarts) {
    server->mutex.lock();
    server->reachable = false;
    server->mutex.unlock();
    bell.Connect();
    bell.Ring();
    // The callback does not notify the server's condition variable, so the counter is polled, for
    // about one second at most (50 x 20 ms).
    for (int i = 0; i < 50 && noServer == 0; ++i) std::this_thread::sleep_for(20ms);
    // Connect and Ring together report the missing server once.
    EXPECT_EQ(noServer, 1);
    EXPECT_EQ(Plays(), 0);

    server->mutex.lock();
    server->reachable = true;
    server->mutex.unlock();
    bell.Ring();
    ASSERT_TRUE(server->Await([this] { return server->plays == 1; }));
    EXPECT_EQ(noServer, 1);
}

TEST_F(DesktopBellTest, NoConnectionIsTriedWhereNoServerCanAnswer) {
    server->mutex.lock();
    server->mayAnswer = false;
    server->mutex.unlock();
    bell.Connect();
    for (int ring = 1; ring <= 3; ++ring) {
        bell.Ring();
        // Each ring's callback is awaited before the next ring, since rings that are due together
        // may collapse into one and the count would fall short of 3.
        for (int i = 0; i < 50 && noServer < ring; ++i) std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(noServer, 3);
    EXPECT_EQ(server->opens, 0);

    server->mutex.lock();
    server->mayAnswer = true;
    server->mutex.unlock();
    bell.Ring();
    ASSERT_TRUE(server->Await([this] { return server->plays == 1; }));
    EXPECT_EQ(server->opens, 1);
}

}  // namespace
