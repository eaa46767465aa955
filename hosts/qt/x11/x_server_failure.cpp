// SPDX-License-Identifier: GPL-3.0-or-later
#include <netdb.h>
#include <xcb/xcb.h>

#include "hosts/qt/window_system.h"

namespace {

// The host of a display name [protocol/]host:number[.screen]; empty for the
// local server.
std::string DisplayHost(const std::string& display) {
    // The last colon is the one before the display number, so colons inside an IPv6 address
    // survive: "tcp/[::1]:0" becomes "tcp/[::1]", then "[::1]", then "::1". For ":0" nothing is
    // left, which means the local server.
    std::string host = display.substr(0, display.rfind(':'));
    if (const auto slash = host.find('/'); slash != std::string::npos) host.erase(0, slash + 1);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    return host == "unix" ? "" : host;
}

bool HostIsKnown(const std::string& host) {
    addrinfo* found = nullptr;
    const int result = getaddrinfo(host.c_str(), nullptr, nullptr, &found);
    if (found != nullptr) freeaddrinfo(found);
    // Other errors, such as a name server that fails for the moment, do not prove the name wrong,
    // so the host then counts as known.
    return result != EAI_NONAME && result != EAI_FAIL && result != EAI_NODATA;
}

bool XServerAnswers(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    // xcb_connect gives a connection object even when it fails, and that too must be released with
    // xcb_disconnect.
    xcb_disconnect(connection);
    return answers;
}

}  // namespace

// Tries a connection of its own and closes it at once; nothing is returned when the server
// answers.
std::optional<std::string> XServerFailure(const std::string& display) {
    if (XServerAnswers(display)) return std::nullopt;
    const std::string host = DisplayHost(display);
    if (!host.empty() && !HostIsKnown(host)) {
        return "the host " + host + " of DISPLAY=" + display + " is unknown";
    }
    return "the connection to DISPLAY=" + display + " was refused";
}
