// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/steady_focus.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>

namespace {

// A filter shared by the box's buttons: it sees each event before its button does, swallows the
// four arrow-key presses and lets everything else through, arrow releases included.
class SwallowArrowKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
                return true;
            default:
                return false;
        }
    }
};

}  // namespace

void KeepFocusOffArrowKeys(QMessageBox& box) {
    auto* filter = new SwallowArrowKeys(&box);
    // Only buttons already in the box get the filter, so add them before this call.
    for (QAbstractButton* button : box.buttons()) button->installEventFilter(filter);
}
