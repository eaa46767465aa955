// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

class QWidget;

// The panels need a true-colour visual; on any other (an 8-bit PseudoColor
// screen, say) the window stays black while the toolkit complains without
// end. Gives the name of the window's visual, such as "8-bit PseudoColor",
// when it is one the panels cannot draw on, and nothing where it is fine or
// the host is not X11. Creates the window's native window.
std::optional<std::string> UnsupportedVisual(QWidget& window);
