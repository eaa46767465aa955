// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/yes_no_box.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "hosts/qt/chinese_buttons.h"
#include "hosts/qt/steady_focus.h"

// The base constructor creates both buttons, so the labelling and focus calls find them; the
// handlers below then stop the exits that window flags cannot.
YesNoBox::YesNoBox(const QString& title, const QString& prompt, QWidget* parent)
    : QMessageBox(QMessageBox::Question, title, prompt, QMessageBox::Yes | QMessageBox::No,
                  parent) {
    // Qt honours the removed hints only with CustomizeWindowHint set.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) &
                   ~(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
    setTextFormat(Qt::PlainText);
    setDefaultButton(QMessageBox::Yes);
    LabelButtonsInChinese(*this);
    KeepFocusOffArrowKeys(*this);
}

bool YesNoBox::AnsweredYes() const { return clickedButton() == button(QMessageBox::Yes); }

void YesNoBox::keyPressEvent(QKeyEvent* event) {
    // The base class would click No here, which it finds as the escape button by its role.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void YesNoBox::closeEvent(QCloseEvent* event) { event->ignore(); }
