// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/chinese_buttons.h"

#include <QAbstractButton>
#include <QMessageBox>

// Replaces the captions of a message box's standard buttons, so it has to be called after those
// buttons have been added.
void LabelButtonsInChinese(QMessageBox& box) {
    const struct {
        QMessageBox::StandardButton button;
        const char16_t* text;
    } labels[] = {
        {QMessageBox::Ok, u"确定"},
        {QMessageBox::Yes, u"是(&Y)"},
        {QMessageBox::No, u"否(&N)"},
    };
    for (const auto& label : labels) {
        // The lookup gives null for a button the box does not have.
        if (QAbstractButton* button = box.button(label.button)) {
            button->setText(QString::fromUtf16(label.text));
        }
    }
}
