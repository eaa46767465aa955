// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

// Reads the early options and supplies the texts and exit codes that answer them. The scan stops
// at the first match, so "--version --help" gives Version, and an argument it does not know is
// passed over and leaves Play. The texts are built whole and handed to PrintAnswer, which turns
// the outcome of the write into an exit code.
CommandLineRequest ReadCommandLine(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") return CommandLineRequest::Help;
        if (argument == "--version") return CommandLineRequest::Version;
    }
    return CommandLineRequest::Play;
}

std::string UsageText() {
    return "Usage: tarnib [OPTION]...\n"
           "A falling-block puzzle: move and turn the pieces with the arrow keys.\n"
           "\n"
           "  -h, --help   print this help and exit\n"
           "  --version    print the version and exit\n"
           "\n"
           "The toolkit's own options work too, such as -platform xcb or wayland,\n"
           "-style NAME and, on X11, -display DISPLAY.\n";
}

std::string VersionText() { return "tarnib " TARNIB_VERSION "\n"; }

int ReportUnknownOption(const char* option) {
    std::fprintf(stderr, "tarnib: unknown option '%s'\nTry 'tarnib --help'.\n", option);
    return 2;
}

// As GNU programs do: output that cannot be written is an error.
int PrintAnswer(const std::string& text) {
    // fputs may only fill the buffer, so a full disk can first show at fflush. errno is saved
    // before the next stdio call can change it.
    if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return 0;
    const int error = errno;
    std::fprintf(stderr, "tarnib: write error: %s\n", std::strerror(error));
    return 1;
}
