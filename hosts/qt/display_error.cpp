// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/display_error.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/qt/command_line.h"
#include "hosts/qt/window_system.h"

namespace {

// Context strings are the toolkit's literals, so holding the pointers is safe.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

// The handler that Hold displaced. Finish() puts it back and replays the held messages through it.
QtMessageHandler passOn = nullptr;
// True from construction until the first Finish(). main calls Finish() itself and the destructor
// calls it again, so the second call must find this false and do nothing.
bool holding = false;
std::vector<HeldMessage> held;
std::string xDisplay;
// Points at the caller's argc rather than copying it: the toolkit lowers that count as it takes
// its options out, and UnknownOption() has to see what remains at the time of the failure.
int* arguments = nullptr;
char** argumentValues = nullptr;

// An unset variable and an empty one both come back as "", so callers test for both with empty().
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The X display the toolkit will use: its -display option, else DISPLAY.
std::string XDisplayFrom(int argc, char* argv[]) {
    // The bound leaves room for a value: "-display :1" gives ":1", while a trailing "-display"
    // with nothing after it falls through to DISPLAY.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-display" || argument == "--display") return argv[i + 1];
    }
    return Environment("DISPLAY");
}

// Empty when a compositor accepts the connection, else why it does not.
std::string WaylandFailure(const std::string& name) {
    // The name must not be empty, since front() is read at once; NoDisplayReason() checks that
    // first. A name such as "wayland-0" is looked up under XDG_RUNTIME_DIR, giving for instance
    // "/run/user/1000/wayland-0", while one starting with '/' is taken as the whole path.
    std::string path = name;
    if (path.front() != '/') {
        const std::string runtime = Environment("XDG_RUNTIME_DIR");
        if (runtime.empty()) return "XDG_RUNTIME_DIR is unset";
        path = runtime + "/" + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path as long as sun_path is refused too, because the copy below also writes the
    // terminating zero.
    if (path.size() >= sizeof address.sun_path) return "the socket path is too long";
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0) return std::strerror(errno);
    const int result =
        connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    // Saved before close(), which may overwrite errno.
    const int error = errno;
    close(socketFd);
    if (result == 0) return "";
    // "refused" is a marker that NoDisplayReason() compares against to choose its own wording; any
    // other text is quoted after "failed:".
    return error == ECONNREFUSED ? "refused" : std::strerror(error);
}

std::string FirstLine(const QString& text) { return text.section('\n', 0, 0).toStdString(); }

// Probes each window system the environment or command line names and joins the failures with ";
// ". One that accepts the connection adds nothing, so with a dead X display and a working
// compositor only the X failure is reported.
std::string NoDisplayReason(const QString& fatalText) {
    const std::string wayland = Environment("WAYLAND_DISPLAY");
    if (xDisplay.empty() && wayland.empty()) return "DISPLAY and WAYLAND_DISPLAY are unset";
    std::string reasons;
    const auto add = [&reasons](const std::string& reason) {
        reasons += (reasons.empty() ? "" : "; ") + reason;
    };
    if (!xDisplay.empty()) {
        if (const auto failure = XServerFailure(xDisplay)) add(*failure);
    }
    if (!wayland.empty()) {
        const std::string failure = WaylandFailure(wayland);
        if (failure == "refused") {
            add("the connection to WAYLAND_DISPLAY=" + wayland + " was refused");
        } else if (!failure.empty()) {
            add("the connection to WAYLAND_DISPLAY=" + wayland + " failed: " + failure);
        }
    }
    if (!reasons.empty()) return reasons;
    // The window system answers, so the toolkit's own first words say more.
    return FirstLine(held.empty() ? fatalText : held.front().text);
}

// The platform asked for where the toolkit has none of that name, with the
// names it has; nothing where the toolkit found its platform.
std::optional<std::string> MissingPlatform(const QString& fatalText) {
    // The requested name is in one of the held messages, the list of available ones in the fatal
    // text. From a message starting with this prefix and going on with foo" in "", mid() drops the
    // prefix and section() keeps what precedes the next quote: foo.
    static const QString missing = QStringLiteral("Could not find the Qt platform plugin \"");
    for (const HeldMessage& message : held) {
        if (!message.text.startsWith(missing)) continue;
        const QString name = message.text.mid(missing.size()).section('"', 0, 0);
        std::string line = "the toolkit has no platform '" + name.toStdString() + "'";
        const QString available = QStringLiteral("Available platform plugins are: ");
        const qsizetype at = fatalText.indexOf(available);
        // Without the list the line still names the missing platform. With it, "offscreen, xcb."
        // loses its full stop to fit the end of our own sentence.
        if (at >= 0) {
            QString names = fatalText.mid(at + available.size()).section('\n', 0, 0).trimmed();
            if (names.endsWith('.')) names.chop(1);
            line += "; it has " + names.toStdString();
        }
        return line;
    }
    return std::nullopt;
}

// What is left of the command line once the toolkit took its own options,
// less those that its X11 platform and its widgets take later, which a
// failed start never reached.
const char* UnknownOption() {
    static constexpr std::string_view withValue[] = {"-display", "-name",       "-visual",
                                                     "-style",   "-stylesheet", "-session"};
    static constexpr std::string_view alone[] = {"-sync", "-reverse", "-widgetcount",
                                                 "-testability"};
    const auto among = [](const auto& options, std::string_view option) {
        return std::find(std::begin(options), std::end(options), option) != std::end(options);
    };
    for (int i = 1; i < *arguments; ++i) {
        std::string_view option = argumentValues[i];
        // Both spellings count as one: "--display" becomes "-display" before it is looked up. The
        // argument itself stays as typed for the error message.
        if (option.substr(0, 2) == "--") option.remove_prefix(1);
        // An option written apart from its value uses up the next word too, so in "-style fusion"
        // the word "fusion" is not reported as unknown. The joined form "-style=fusion" is matched
        // below by the part before '=' and skips nothing.
        if (among(withValue, option)) {
            ++i;
        } else if (!among(alone, option) && !among(withValue, option.substr(0, option.find('=')))) {
            return argumentValues[i];
        }
    }
    return nullptr;
}

// Stands in as the toolkit's message handler during the start. Ordinary messages are kept for
// Finish() or for the reason line; a fatal one ends the program here, with the causes tried from
// the most specific to the most general.
void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Checked ahead of the display, so a mistyped option gives status 2 whether or not a
        // display could be opened.
        if (const char* option = UnknownOption()) {
            ReportUnknownOption(option);
            // _Exit() runs no destructors or exit handlers and need not flush the streams, hence
            // the explicit flush before each one.
            std::fflush(stderr);
            std::_Exit(2);
        }
        if (const auto platform = MissingPlatform(text)) {
            std::fprintf(stderr, "tarnib: %s\n", platform->c_str());
            std::fflush(stderr);
            std::_Exit(1);
        }
        std::fprintf(stderr, "tarnib: no display could be opened: %s\n",
                     NoDisplayReason(text).c_str());
        std::fflush(stderr);
        // Returning would let the toolkit abort and leave a core dump.
        std::_Exit(1);
    }
    held.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

// Must be constructed before the QApplication, both to catch its messages and to read -display
// while it is still in argv.
DisplayErrorReport::DisplayErrorReport(int& argc, char* argv[]) {
    xDisplay = XDisplayFrom(argc, argv);
    arguments = &argc;
    argumentValues = argv;
    holding = true;
    passOn = qInstallMessageHandler(Hold);
}

DisplayErrorReport::~DisplayErrorReport() { Finish(); }

void DisplayErrorReport::Finish() {
    if (!holding) return;
    holding = false;
    // Restored before the replay, so a message raised during it goes straight to the old handler
    // instead of growing the vector being walked.
    qInstallMessageHandler(passOn);
    if (passOn) {
        for (const HeldMessage& message : held) {
            const QMessageLogContext context(message.file, message.line, message.function,
                                             message.category);
            passOn(message.type, context, message.text);
        }
    }
    held.clear();
}
