// SPDX-License-Identifier: GPL-3.0-or-later
// Prints a window title of the game as an xdotool search pattern, so that
// the tests find the windows by the logic's texts: "caption" for the main
// window and the help box, "game-over" for the end-of-game question.
// Usage: window_texts caption|game-over
#include <cstdio>
#include <string>
#include <string_view>

#include "ui/boxes.h"
#include "ui/texts.h"

namespace {

// The whole title, with every character that a regular expression reads
// otherwise escaped.
std::string Pattern(std::string_view title) {
    std::string pattern = "^";
    for (const char c : title) {
        if (std::string_view(".[]()*+?{}|^$\\").find(c) != std::string_view::npos) pattern += '\\';
        pattern += c;
    }
    return pattern + "$";
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string_view which = argc == 2 ? argv[1] : "";
    if (which == "caption") {
        std::puts(Pattern(Caption).c_str());
    } else if (which == "game-over") {
        std::puts(Pattern(GameOverBox().title).c_str());
    } else {
        std::fputs("usage: window_texts caption|game-over\n", stderr);
        return 2;
    }
    return 0;
}
