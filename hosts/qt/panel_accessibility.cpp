// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/qt/panel_accessibility.h"

#include <QAccessibleWidget>

#include "hosts/qt/cell_panel.h"

namespace {

// Gives Qt's accessibility layer a factory that presents a CellPanel as a graphic and answers null
// for other objects, which leaves them to Qt's other factories.
QAccessibleInterface* PanelInterface(const QString&, QObject* object) {
    if (auto* panel = dynamic_cast<CellPanel*>(object)) {
        return new QAccessibleWidget(panel, QAccessible::Graphic);
    }
    return nullptr;
}

}  // namespace

void DescribePanelsAsGraphics() {
    // The static's initialiser runs once, so repeated calls install a single factory.
    static const bool installed = [] {
        QAccessible::installFactory(&PanelInterface);
        return true;
    }();
    static_cast<void>(installed);
}
