// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/box_dialog.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <utility>

namespace {

// Shows a box of the game logic as a message box and turns the player's input into one of that
// box's buttons. Clicks take the toolkit's own course, while Escape, arrows and the close button
// are put to BoxAnswer along with the focused button. Ask blocks until the box is done, then looks
// for the answer in closedWith_ and after that in the clicked button.
QMessageBox::StandardButton Standard(BoxButton button) {
    switch (button) {
        case BoxButton::Ok:
            return QMessageBox::Ok;
        case BoxButton::Yes:
            return QMessageBox::Yes;
        case BoxButton::No:
            break;
    }
    return QMessageBox::No;
}

QMessageBox::Icon ToolkitIcon(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Question:
            break;
    }
    return QMessageBox::Question;
}

QString Text(std::string_view text) {
    // A string_view need not end in a null, so the length is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

}  // namespace

// The base class is initialised first, so it reads the title and text before the box is moved into
// box_.
BoxDialog::BoxDialog(Box box, QWidget* parent)
    : QMessageBox(ToolkitIcon(box.icon), Text(box.title), Text(box.text), QMessageBox::NoButton,
                  parent),
      box_(std::move(box)) {
    setTextFormat(Qt::PlainText);
    for (const BoxButton kind : box_.buttons) {
        QAbstractButton* added = addButton(Standard(kind));
        added->setText(Text(ButtonCaption(kind)));
        added->installEventFilter(this);
    }
    // Has to follow the loop, since the button must already have been added.
    setDefaultButton(Standard(box_.defaultButton));
    // Where the close button answers nothing, the window manager is asked
    // not to show one at all.
    if (!BoxAnswer(box_, BoxInput::CloseButton, box_.defaultButton)) {
        setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) &
                       ~(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
    }
}

BoxButton BoxDialog::Ask() {
    exec();
    // The close button's answer comes from BoxAnswer and not from a click, so it goes before
    // clickedButton().
    if (closedWith_) return *closedWith_;
    for (const BoxButton kind : box_.buttons) {
        if (clickedButton() == button(Standard(kind))) return kind;
    }
    return box_.defaultButton;
}

BoxButton BoxDialog::Focused() const {
    for (const BoxButton kind : box_.buttons) {
        if (button(Standard(kind))->hasFocus()) return kind;
    }
    // With no button focused the default stands in, so BoxAnswer is given a button in either case.
    return box_.defaultButton;
}

void BoxDialog::Answer(BoxInput input) {
    // Clicking the button ends the box as the player's own click would, and Ask finds it through
    // clickedButton().
    if (const auto answer = BoxAnswer(box_, input, Focused())) button(Standard(*answer))->click();
}

void BoxDialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        // Escape stops here even when it answers nothing; the base class would otherwise apply its
        // own escape handling.
        event->accept();
        Answer(BoxInput::Escape);
        return;
    }
    QMessageBox::keyPressEvent(event);
}

// The arrows reach the focused button, which would otherwise hand the focus on.
bool BoxDialog::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !IsArrow(static_cast<QKeyEvent*>(event)->key())) {
        return false;
    }
    Answer(BoxInput::Arrow);
    return true;
}

void BoxDialog::closeEvent(QCloseEvent* event) {
    closedWith_ = BoxAnswer(box_, BoxInput::CloseButton, Focused());
    if (closedWith_) {
        QMessageBox::closeEvent(event);
    } else {
        // Without an answer the box stays open and closedWith_ stays empty.
        event->ignore();
    }
}
