// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/sound/server_socket_watch.h"

#include <sys/stat.h>

#include <cstdlib>
#include <utility>

namespace {

// Judges from the socket file's identity and the time of the last failure whether a new connection
// is worth an attempt. Failed and Connected note the socket as stat shows it at that moment, and
// WorthTrying compares the noted failure with the file as it is now. An environment variable set
// to nothing counts as unset.
std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

}  // namespace

ServerSocketWatch::ServerSocketWatch(std::optional<std::string> socket)
    : socket_(std::move(socket)) {}

std::optional<std::string> ServerSocketWatch::SessionSocket() {
    if (Variable("PULSE_SERVER")) return std::nullopt;
    if (const auto runtime = Variable("PULSE_RUNTIME_PATH")) return *runtime + "/native";
    if (const auto runtime = Variable("XDG_RUNTIME_DIR")) return *runtime + "/pulse/native";
    return std::nullopt;
}

bool ServerSocketWatch::WorthTrying(Clock::time_point now) const {
    const bool waitedOut = !failedAt_ || now - *failedAt_ >= RetryAfter;
    if (!socket_) return waitedOut;
    const std::optional<Identity> current = Current();
    if (!current) return false;
    // After a failure at 100 s the same socket is refused until 130 s, but one with another inode
    // or change time passes at once.
    return current != failedOn_ || waitedOut;
}

void ServerSocketWatch::Failed(Clock::time_point now) {
    failedAt_ = now;
    failedOn_ = Current();
}

void ServerSocketWatch::Connected() {
    failedAt_.reset();
    failedOn_.reset();
    connectedOn_ = Current();
}

// Connected left failedAt_ empty, so WorthTrying lets one attempt through even on the same socket;
// if that fails too, Failed starts the wait.
void ServerSocketWatch::Lost() { failedOn_ = connectedOn_; }

// A server that starts anew binds a new socket, which a failure on the old
// one says nothing about.
std::optional<ServerSocketWatch::Identity> ServerSocketWatch::Current() const {
    struct stat status {};
    if (!socket_ || stat(socket_->c_str(), &status) != 0 || !S_ISSOCK(status.st_mode)) {
        return std::nullopt;
    }
    return Identity{status.st_dev, status.st_ino, status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}
