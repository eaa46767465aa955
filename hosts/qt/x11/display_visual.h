// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

class QWidget;

// Only this host meets X servers of every kind: Windows and the browsers
// always draw in true colour, but an X screen may offer an 8-bit PseudoColor
// visual, on which Qt keeps the window black and complains without end.
// The panels need a true-colour visual. Gives the name of the window's visual, such as "8-bit
// PseudoColor", when it is one the panels cannot draw on, and nothing where it is fine or the host
// is not X11. Creates the window's native window.
std::optional<std::string> UnsupportedVisual(QWidget& window);
