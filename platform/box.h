// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A modal box as the logic describes it and every host shows it. Which boxes
// there are, and what answers each, is ui/boxes.h.

#include <string>
#include <vector>

enum class BoxButton { Ok, Yes, No };
enum class BoxIcon { Question };

struct Box {
    std::string title;
    // Lines joined by "\n" alone.
    std::string text;
    BoxIcon icon;
    std::vector<BoxButton> buttons;
    BoxButton defaultButton;
};
