// SPDX-License-Identifier: GPL-3.0-or-later
// When the bell tries the sound server again: on a socket that appears or is
// bound anew, and otherwise once in 30 s.
#include "hosts/qt/sound/server_socket_watch.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

using namespace std::chrono_literals;
using Clock = ServerSocketWatch::Clock;

// Asks ServerSocketWatch whether an attempt is worth making after sockets appear, connections are
// lost and attempts fail. The fixture plays the server with a real Unix socket in a temporary
// directory. Times are passed in as arguments, so 30 seconds or an hour are tested without
// waiting. The last test needs no fixture: it sets environment variables and checks the socket
// path derived from them.
class ServerSocketWatchTest : public ::testing::Test {
protected:
    ServerSocketWatchTest() {
        // A writable array, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/socket-watch-XXXXXX";
        directory = mkdtemp(pattern);
        path = directory + "/native";
    }
    ~ServerSocketWatchTest() override {
        Unbind();
        std::filesystem::remove_all(directory);
    }

    // A server's socket file: bound, and left behind when its server died.
    void Bind() {
        // bind fails if the path already exists. Removing the old file also makes a second call
        // look like a restarted server.
        Unbind();
        fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The path has 31 characters, well within the roughly 100 bytes of sun_path.
        std::strcpy(address.sun_path, path.c_str());
        ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    void Unbind() {
        // Can be called repeatedly: -1 marks no open socket, and removing a missing file is no
        // error.
        if (fd >= 0) close(fd);
        fd = -1;
        std::filesystem::remove(path);
    }

    std::string directory;
    std::string path;
    int fd = -1;
    Clock::time_point start = Clock::now();
};

TEST_F(ServerSocketWatchTest, WaitsForTheSocketToAppear) {
    ServerSocketWatch watch(path);
    EXPECT_FALSE(watch.WorthTrying(start));
    EXPECT_FALSE(watch.WorthTrying(start + 1h)) << "no socket, no server";
    Bind();
    // The same time as the first refusal, so only the socket can have made the difference.
    EXPECT_TRUE(watch.WorthTrying(start));
}

TEST_F(ServerSocketWatchTest, AfterAFailureOnlyANewSocketOrTheRetryTimeBringsAnAttempt) {
    ServerSocketWatch watch(path);
    Bind();
    watch.Failed(start);
    EXPECT_FALSE(watch.WorthTrying(start + 29s));
    // The limit is inclusive: 29 s is too early, 30 s is enough.
    EXPECT_TRUE(watch.WorthTrying(start + 30s));
    Bind();
    EXPECT_TRUE(watch.WorthTrying(start + 1s)) << "a server started anew";
}

TEST_F(ServerSocketWatchTest, ALostConnectionIsTriedOnceAtOnce) {
    ServerSocketWatch watch(path);
    Bind();
    watch.Connected();
    watch.Lost();
    EXPECT_TRUE(watch.WorthTrying(start));
    // Uses up the one immediate attempt that the loss allowed; the 30 s wait applies from here.
    watch.Failed(start);
    EXPECT_FALSE(watch.WorthTrying(start + 1s));
}

TEST_F(ServerSocketWatchTest, AServerRestartedBeforeTheLossIsTried) {
    ServerSocketWatch watch(path);
    Bind();
    watch.Connected();
    Bind();
    watch.Lost();
    EXPECT_TRUE(watch.WorthTrying(start));
    watch.Failed(start);
    EXPECT_FALSE(watch.WorthTrying(start + 1s)) << "the failure met the new socket itself";
}

TEST_F(ServerSocketWatchTest, WithoutAKnownSocketOneAttemptIn30Seconds) {
    // Without a path there is no file to watch, so time alone decides after the first attempt.
    ServerSocketWatch watch(std::nullopt);
    EXPECT_TRUE(watch.WorthTrying(start));
    watch.Failed(start);
    EXPECT_FALSE(watch.WorthTrying(start + 29s));
    EXPECT_TRUE(watch.WorthTrying(start + 30s));
}

TEST(ServerSocketSession, FollowsTheClientLibrarysOwnOrder) {
    const struct {
        const char* server;
        const char* pulseRuntime;
        const char* runtime;
        std::optional<std::string> socket;
    } cases[] = {
        {nullptr, nullptr, "/run/user/7", "/run/user/7/pulse/native"},
        {nullptr, "/tmp/p", "/run/user/7", "/tmp/p/native"},
        {"tcp:far", nullptr, "/run/user/7", std::nullopt},
        {nullptr, nullptr, nullptr, std::nullopt},
    };
    const auto set = [](const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            // A null means the variable is absent. Without this, the third row would still see the
            // runtime path set by the second.
            unsetenv(name);
        }
    };
    for (const auto& c : cases) {
        set("PULSE_SERVER", c.server);
        set("PULSE_RUNTIME_PATH", c.pulseRuntime);
        set("XDG_RUNTIME_DIR", c.runtime);
        EXPECT_EQ(ServerSocketWatch::SessionSocket(), c.socket) << (c.runtime ? c.runtime : "-");
    }
}

}  // namespace
