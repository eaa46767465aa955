// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <optional>

#include "ui/boxes.h"

// A box the logic describes, shown as the toolkit's message box: its title,
// text, icon, buttons and their captions, the default button focused. What
// answers it is the logic's BoxAnswer: the toolkit's buttons take clicks,
// their letters and Return on the focused one, and this box asks BoxAnswer
// about Escape, the arrow keys and the close button, which on a question do
// nothing. The arrows never walk the focus either: a player still holding
// one when the box opens must not have Return answer with another button.
class BoxDialog : public QMessageBox {
public:
    BoxDialog(Box box, QWidget* parent);

    // Shows the box until it is answered, and gives the answer.
    BoxButton Ask();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BoxButton Focused() const;
    // Clicks the button of the answer, if the input gives one.
    void Answer(BoxInput input);

    Box box_;
    std::optional<BoxButton> closedWith_;
};
