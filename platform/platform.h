// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the game asks of its host: the window's event processing, time, chance,
// sound, the score label, the question box, the two drawing panels and the end
// of the program. Each host under hosts/ implements it for its toolkit (Qt on
// the Linux desktop, the browser through Emscripten); tests use a fake.

#include <cstdint>
#include <string>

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
    virtual void DrawOutline(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                             std::int32_t color) = 0;
    virtual void FillRect(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                          std::int32_t color) = 0;
};

// Every host's panels are this blue (0x00BBGGRR).
inline constexpr std::int32_t PanelBackColor = 0xFF0000;

enum class Answer { Yes, No };

class Platform {
public:
    virtual ~Platform() = default;

    // Creates the window if needed and shows it, not modal.
    virtual void ShowMainWindow() = 0;

    // Lets the window handle every event already pending; never blocks on an
    // empty queue.
    virtual void ProcessEvents() = 0;
    // Blocks until window events arrive or the clock reaches the deadline,
    // then handles whatever is pending.
    virtual void WaitForEvents(double deadline) = 0;
    // Blocks until the clock reaches the deadline; handles no events.
    virtual void SleepUntil(double deadline) = 0;
    // Monotonic seconds; never restarts, so waits across midnight end on time.
    virtual double Now() = 0;

    virtual void Reseed(float seed) = 0;
    // A value in [0, 1).
    virtual double Random() = 0;

    virtual void Beep() = 0;
    virtual void SetScoreText(const std::string& text) = 0;
    // Modal box with the question icon and the buttons Yes (the default) and No.
    virtual Answer AskYesNo(const std::string& title, const std::string& prompt) = 0;

    virtual Panel& PlayPanel() = 0;
    virtual Panel& NextPanel() = 0;

    // Ends the program at once with exit code 0.
    [[noreturn]] virtual void EndProgram() = 0;
};
