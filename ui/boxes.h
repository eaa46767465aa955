// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two kinds of box the window shows, and what answers each. Every host
// shows them from here and asks BoxAnswer what an input does, so a box
// answers the same keys and buttons everywhere.

#include <optional>
#include <string_view>

#include "platform/box.h"

// The key help, titled with the window's caption, and the two end-of-game
// questions: the stack reached the top, or the score reached its limit.
Box HelpBox();
Box GameOverBox();
Box ScoreLimitBox();

std::string_view ButtonCaption(BoxButton button);

enum class BoxInput {
    Click,      // a click or tap on a button
    AccessKey,  // the letter of a button's caption
    Return,     // Return (or Space) on the focused button
    Escape,
    Arrow,        // an arrow key: only ever moves the focus
    CloseButton,  // the box's title-bar close, Alt+F4, or a Cancel from the system
};

// What an input does to a box; target is the button clicked, lettered or
// focused. A question is answered only by choosing one of its buttons: the
// player must say Yes or No. A box with OK alone is closed by anything that
// closes a box.
std::optional<BoxButton> BoxAnswer(const Box& box, BoxInput input, BoxButton target);
