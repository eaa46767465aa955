// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the game asks of its host: the window's event processing, time, chance,
// sound, the score label, the question box, the two drawing panels and the end
// of the program. Each host under hosts/ implements it for its toolkit: Qt on
// the Linux desktop (hosts/qt), the Win32 API (hosts/win32) and the browser
// through Emscripten (hosts/web); tests use a fake.
//
// Input goes the other way, through the calls of platform/logic.h alone. What
// the window looks like and what answers its boxes is described in
// ui/window.h and ui/boxes.h.

#include <cstdint>
#include <string>

#include "platform/box.h"

// A drawing panel with a persistent image of its interior. Coordinates are
// pixels from the interior's top-left; a rectangle runs from (x1, y1) up to,
// but not including, (x2, y2), so every cell keeps a frame of its own.
// Colours are 0x00BBGGRR.
class Panel {
public:
    virtual ~Panel() = default;
    virtual std::int32_t InteriorWidth() const = 0;
    virtual std::int32_t InteriorHeight() const = 0;
    virtual std::int32_t BackColor() const = 0;
    virtual void FillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                          std::int32_t color) = 0;
};

// What the window is doing that may hold the game; HoldsGame (ui/window.h)
// says which of these do. A modal box needs no flag: it runs inside the
// host's call and holds the game until it returns.
struct WindowHolds {
    bool menuOpen = false;
    // The menu bar highlighted for the keyboard, with no menu open yet.
    bool menuBarKeyboardMode = false;
    // The window being dragged or moved by keyboard, or the window manager's
    // window menu open over it.
    bool moving = false;
    bool minimised = false;
    // Not shown on any screen: a hidden page, a window the compositor no
    // longer draws.
    bool hidden = false;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Creates the window if needed and shows it, not modal.
    virtual void ShowMainWindow() = 0;

    // Lets the window handle every event already pending, then returns: it
    // never blocks, and never waits out a hold itself. While the window
    // reports a hold (Holds), the logic keeps calling WaitForEvents with no
    // deadline, so no fall step and no key runs until the hold ends; a fall
    // whose wait ran out meanwhile then steps at once.
    virtual void ProcessEvents() = 0;
    // Blocks until window events arrive or the clock reaches the deadline,
    // then handles whatever is pending. The deadline may be +infinity.
    virtual void WaitForEvents(double deadline) = 0;
    // What the window is doing now, read after each event processing.
    virtual WindowHolds Holds() const = 0;
    // Blocks until the clock reaches the deadline; handles no events.
    virtual void SleepUntil(double deadline) = 0;
    // Monotonic seconds; never restarts, so waits across midnight end on time.
    virtual double Now() = 0;

    virtual void Reseed(float seed) = 0;
    // A value in [0, 1).
    virtual double Random() = 0;

    virtual void Beep() = 0;
    virtual void SetScoreText(const std::string& text) = 0;
    // Shows the box modal, as described, until one of its buttons answers it
    // (BoxAnswer, ui/boxes.h), and gives back that button.
    virtual BoxButton ShowBox(const Box& box) = 0;

    virtual Panel& PlayPanel() = 0;
    virtual Panel& NextPanel() = 0;

    // Ends the program at once with exit code 0.
    [[noreturn]] virtual void EndProgram() = 0;
};
