// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

// The score label's font at a DPI, as ui/window.h describes it: its face,
// else the first of its fallbacks that draws every character the label
// shows. A face the system lacks is mapped to another, which may lack the
// digits or the colon (Wine's stand-in for 宋体 in an English prefix does).
HFONT CreateScoreFont(UINT dpi);
