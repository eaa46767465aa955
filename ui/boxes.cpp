// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/boxes.h"

#include <algorithm>

#include "ui/texts.h"

namespace {

// Builds the boxes as plain data and decides what an input does to them, so a host only has to
// show a Box and pass inputs to BoxAnswer. An empty result there means the input chose nothing.
Box Question(std::string_view title, std::string_view prompt) {
    return {std::string(title),
            std::string(prompt),
            BoxIcon::Question,
            {BoxButton::Yes, BoxButton::No},
            BoxButton::Yes};
}

bool Has(const Box& box, BoxButton button) {
    return std::find(box.buttons.begin(), box.buttons.end(), button) != box.buttons.end();
}

}  // namespace

Box HelpBox() {
    return {std::string(Caption), HelpText(), BoxIcon::Question, {BoxButton::Ok}, BoxButton::Ok};
}

Box GameOverBox() { return Question(GameOverTitle, GameOverPrompt); }

Box ScoreLimitBox() { return Question(ScoreLimitTitle, ScoreLimitPrompt); }

std::string_view ButtonCaption(BoxButton button) {
    switch (button) {
        case BoxButton::Ok:
            return OkButtonCaption;
        case BoxButton::Yes:
            return YesButtonCaption;
        case BoxButton::No:
            break;
    }
    // No leaves the switch by break, so the function returns on every path.
    return NoButtonCaption;
}

std::optional<BoxButton> BoxAnswer(const Box& box, BoxInput input, BoxButton target) {
    // A button the box lacks answers nothing, whatever the input: Yes on the help box gives an
    // empty result.
    if (!Has(box, target)) return std::nullopt;
    // The presence of a No button is what marks a box as a question.
    const bool question = Has(box, BoxButton::No);
    switch (input) {
        case BoxInput::Click:
        case BoxInput::AccessKey:
        case BoxInput::Return:
            return target;
        case BoxInput::Escape:
        case BoxInput::CloseButton:
            if (question) return std::nullopt;
            return box.defaultButton;
        case BoxInput::Arrow:
            break;
    }
    return std::nullopt;
}
