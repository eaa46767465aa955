// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/chinese_buttons.h"

#include <QAbstractButton>
#include <QMessageBox>

#include "ui/texts.h"

// Looks up each row of a small table in the box and sets the matching button's UTF-8 caption, so
// the buttons must be in the box before the call.
void LabelButtonsInChinese(QMessageBox& box) {
    const struct {
        QMessageBox::StandardButton button;
        std::string_view text;
    } labels[] = {
        {QMessageBox::Ok, OkButtonCaption},
        {QMessageBox::Yes, YesButtonCaption},
        {QMessageBox::No, NoButtonCaption},
    };
    for (const auto& label : labels) {
        // button() gives null for a button the box lacks; that row is skipped.
        if (QAbstractButton* button = box.button(label.button)) {
            button->setText(
                QString::fromUtf8(label.text.data(), static_cast<qsizetype>(label.text.size())));
        }
    }
}
