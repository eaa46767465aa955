// SPDX-License-Identifier: GPL-3.0-or-later
// What answers the boxes: a question only by choosing Yes or No, the help box
// by anything that closes a box.
#include "ui/boxes.h"

#include <gtest/gtest.h>

namespace {

using Input = BoxInput;
using Button = BoxButton;

// Return answers with the button passed as target, so Return on No must give No rather than a
// fixed Yes.
TEST(BoxesTest, QuestionsAreAnsweredOnlyByChoosingAButton) {
    const struct {
        Input input;
        Button target;
        // Holds nullopt where the input must leave the question unanswered.
        std::optional<Button> answer;
    } cases[] = {
        {Input::Click, Button::Yes, Button::Yes},
        {Input::Click, Button::No, Button::No},
        {Input::AccessKey, Button::Yes, Button::Yes},
        {Input::AccessKey, Button::No, Button::No},
        {Input::Return, Button::Yes, Button::Yes},
        {Input::Return, Button::No, Button::No},
        {Input::Escape, Button::Yes, std::nullopt},
        {Input::Escape, Button::No, std::nullopt},
        {Input::Arrow, Button::No, std::nullopt},
        {Input::CloseButton, Button::Yes, std::nullopt},
        {Input::Click, Button::Ok, std::nullopt},
    };
    // Both questions must follow the same table, including its last row: a click with Ok as target
    // answers neither.
    for (const Box& box : {GameOverBox(), ScoreLimitBox()}) {
        for (const auto& c : cases) {
            EXPECT_EQ(BoxAnswer(box, c.input, c.target), c.answer)
                << box.title << ": input " << static_cast<int>(c.input) << " on button "
                << static_cast<int>(c.target);
        }
    }
}

TEST(BoxesTest, HelpBoxClosesWithOkReturnEscapeOrItsCloseButton) {
    const Box help = HelpBox();
    // Escape and the close button must give Ok here, though the same inputs give nullopt for a
    // question.
    for (const Input input : {Input::Click, Input::Return, Input::Escape, Input::CloseButton}) {
        EXPECT_EQ(BoxAnswer(help, input, Button::Ok), Button::Ok) << static_cast<int>(input);
    }
    // An arrow must not close the box even with Ok as its target, so the result depends on the
    // input as well as the button.
    EXPECT_EQ(BoxAnswer(help, Input::Arrow, Button::Ok), std::nullopt);
}

}  // namespace
