// SPDX-License-Identifier: GPL-3.0-or-later
#include "modal_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

// Queues a zero-delay timer before the box opens; the box's own event loop then fires it and finds
// the active modal widget.
void OnNextMessageBox(std::function<void(QMessageBox&)> action) {
    QTimer::singleShot(0, qApp, [action = std::move(action)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no message box is open";
        action(*box);
    });
}
