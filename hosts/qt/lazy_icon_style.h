// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The application's style, except that the menu bar's overflow icons are
// made when first painted: making them at once loads every image plugin and
// its libraries before the window can show, and the menu bar rarely
// overflows.
class LazyIconStyle : public QProxyStyle {
public:
    explicit LazyIconStyle(const QString& baseKey);
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
