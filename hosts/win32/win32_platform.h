// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <memory>

#include "hosts/win32/deadline_waiter.h"
#include "platform/platform.h"
#include "platform/seeded_random.h"

class MainWindow;

// The platform of the Windows program: one main window and the thread's
// message queue, which the game pumps by hand.
class Win32Platform : public Platform {
public:
    explicit Win32Platform(HINSTANCE instance);
    ~Win32Platform() override;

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

    HINSTANCE instance_;
    std::unique_ptr<MainWindow> window_;
    DeadlineWaiter waiter_;
    SeededRandom random_;
};
