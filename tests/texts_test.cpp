// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/texts.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Toolkits draw a carriage return as a stray glyph and a trailing break as an
// empty last line.
TEST(TextsTest, HelpIsSevenLinesJoinedByLineFeedsAlone) {
    const std::string help = HelpText();
    EXPECT_EQ(help.find('\r'), std::string::npos);
    EXPECT_NE(help.back(), '\n');
    const auto lines = Lines(help);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_TRUE(lines[4].empty());
    for (int key = 1; key <= 3; ++key)
        EXPECT_EQ(lines[key].rfind(std::to_string(key) + ".", 0), 0u);
    EXPECT_NE(lines[6].find(ProjectHomepage), std::string::npos);
}

}  // namespace
