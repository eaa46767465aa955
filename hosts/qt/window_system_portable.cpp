// SPDX-License-Identifier: GPL-3.0-or-later
// A build without any window system's own events: Qt alone tells the host
// about its window.
#include <QWidget>

#include "hosts/qt/window_system.h"

std::unique_ptr<WindowSystemWatch> WindowSystemWatch::Install(QWidget&, std::function<void()>) {
    return nullptr;
}

std::optional<std::string> XServerFailure(const std::string&) { return std::nullopt; }
