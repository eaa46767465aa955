// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

// A question with Yes, the default, and No, and no way out but the two
// buttons: Escape does nothing, the box has no close button where the window
// manager allows it, and a close request is refused, so a reflexive Escape
// or a stray click never answers.
class YesNoBox : public QMessageBox {
public:
    YesNoBox(const QString& title, const QString& prompt, QWidget* parent);

    bool AnsweredYes() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
