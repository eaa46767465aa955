// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt tells screen readers that a frame is a "frame", the role of a top-level
// window; the two panels are pictures the game draws, so they are told as
// graphics, with their names. Installs that once for the application.
void DescribePanelsAsGraphics();
