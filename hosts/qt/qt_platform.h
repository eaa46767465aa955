// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "hosts/qt/deadline_waiter.h"
#include "hosts/qt/sound/desktop_bell.h"
#include "platform/platform.h"
#include "platform/seeded_random.h"

class MainWindow;
class WindowSystemWatch;

// The platform of the real program: one main window and the Qt event loop,
// which the game drives by hand. Needs a QApplication.
class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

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
    [[noreturn]] void EndProgram() override;

private:
    MainWindow& Window();
    void FollowPixelRatio();

    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<WindowSystemWatch> windowSystem_;
    DeadlineWaiter waiter_;
    DesktopBell bell_;
    SeededRandom random_;
    // The window's device pixel ratio the cells were last drawn at.
    double ratio_ = 0;
};
