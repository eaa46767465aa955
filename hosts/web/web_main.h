// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Leaves the game in play, wherever it stands, and starts the next one from
// the top of the page's game loop; only the page's event processing and its
// end call it.
[[noreturn]] void StartAnew();
