// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Calls into the page script (page/page.js), which owns the canvases, the
// menus, the boxes and the keyboard. The waits suspend the WebAssembly and
// give the browser back its event loop until they end.

#include <cstdint>

#include "platform/box.h"
#include "platform/platform.h"

namespace page {

// Hands the page the help box it opens; returns once the browser has told
// the sizes its canvases are shown at. Its keys come back through KeyDown.
void Attach();

// Lets the browser deliver what is pending. An open box or the end of the
// game holds it inside the call, as a modal box does on the desktop.
void ProcessEvents();
// Returns at the deadline (milliseconds of performance.now(), which may be
// infinite), at the next key, or when a hold ends or begins, whichever comes
// first.
void WaitForEvents(double deadlineMs);
// What the page was doing as the last wait ended.
WindowHolds Holds();
// True once, after the player asked for a new game while one was stopped.
bool NewGameAsked();
// Returns at the deadline; keys meanwhile wait for the next processing.
void SleepUntil(double deadlineMs);

void Beep();
void SetScoreText(const char* text);
// Shows the box as it is described; returns the button chosen.
BoxButton ShowBox(const Box& box);

// The canvas of a panel, 0 the playfield and 1 the preview.
std::int32_t MeasureCanvas(std::int32_t canvas, bool height);
// True when a canvas is no longer shown at the device pixels it holds; asked
// after a wait, since the browser reports layouts only between tasks.
bool LayoutChanged();
// Queued; the page draws what is queued where the game lets events be
// processed, as a desktop panel repaints only then.
void FillRect(std::int32_t canvas, std::int32_t x, std::int32_t y, std::int32_t width,
              std::int32_t height, std::int32_t color);

// Stops the game where it stands; returns when the player asks for a new one.
void End();

// 32 bits from the browser's cryptographic generator.
std::uint32_t RandomSeed();

}  // namespace page
