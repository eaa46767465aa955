// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hosts/web/canvas_panel.h"
#include "platform/platform.h"
#include "platform/seeded_random.h"

// The platform of the web page. Every wait suspends the WebAssembly and lets
// the browser run until it ends, so the game loop keeps its shape while the
// page stays responsive and nothing spins.
class WebPlatform : public Platform {
public:
    void ShowMainWindow() override;
    void ProcessEvents() override;
    void WaitForEvents(double deadline) override;
    WindowHolds Holds() const override;
    void SleepUntil(double deadline) override;
    double Now() override;
    void Reseed(float seed) override;
    double Random() override;
    void Beep() override;
    void SetScoreText(const std::string& text) override;
    BoxButton ShowBox(const Box& box) override;
    Panel& PlayPanel() override;
    Panel& NextPanel() override;
    // A page cannot close its tab: the game stops where it stands, and a
    // new one starts when the player asks for it.
    [[noreturn]] void EndProgram() override;

private:
    void AfterEvents();
    void FollowLayout();

    CanvasPanel play_{CanvasPanel::Canvas::Play};
    CanvasPanel next_{CanvasPanel::Canvas::Next};
    SeededRandom random_;
};
