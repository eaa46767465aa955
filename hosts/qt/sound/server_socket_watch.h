// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

// Whether a new connection to the sound server is worth trying. Each attempt
// loads the server's client library and reads its configuration anew, so
// without a server the bell must not try at every landing. Where the server's
// socket is known, an attempt waits for it to appear, or to be made anew
// after one failed on it; a server that starts or restarts is then reached
// from its next beep. Elsewhere, and on a socket that stays unanswered, one
// attempt in RetryAfter.
class ServerSocketWatch {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration RetryAfter = std::chrono::seconds(30);

    // socket: the path the server listens on, where it is known.
    explicit ServerSocketWatch(std::optional<std::string> socket);
    // The PulseAudio socket this session's clients use: $PULSE_RUNTIME_PATH
    // or $XDG_RUNTIME_DIR/pulse, then native; none where $PULSE_SERVER names
    // another place.
    static std::optional<std::string> SessionSocket();

    bool WorthTrying(Clock::time_point now) const;
    // An attempt found no server.
    void Failed(Clock::time_point now);
    void Connected();
    // The connection made at Connected stopped working: one attempt follows
    // at once, which a server started anew answers.
    void Lost();

private:
    struct Identity {
        dev_t device;
        ino_t inode;
        long changedSeconds;
        long changedNanoseconds;
        bool operator==(const Identity&) const = default;
    };
    std::optional<Identity> Current() const;

    std::optional<std::string> socket_;
    std::optional<Clock::time_point> failedAt_;
    std::optional<Identity> failedOn_;
    std::optional<Identity> connectedOn_;
};
