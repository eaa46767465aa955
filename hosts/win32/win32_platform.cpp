// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/win32/win32_platform.h"

#include "hosts/win32/main_window.h"
#include "hosts/win32/message_box.h"
#include "hosts/win32/wide_text.h"

// Carries out the game's platform calls through one main window, a waiter for time and a seeded
// generator. Window() makes the window on first use, so any call that needs it may come first.
// Closing the window ends the process through the callback given there.
Win32Platform::Win32Platform(HINSTANCE instance) : instance_(instance) {}

// Defaulted here, where MainWindow is a complete type, as unique_ptr needs to delete it.
Win32Platform::~Win32Platform() = default;

void Win32Platform::ShowMainWindow() { Window().ShowAtTopOfWorkArea(); }

void Win32Platform::ProcessEvents() { Window().HandlePendingMessages(); }

void Win32Platform::WaitForEvents(double deadline) {
    waiter_.WaitForInput(deadline);
    ProcessEvents();
}

void Win32Platform::SleepUntil(double deadline) { waiter_.Sleep(deadline); }

double Win32Platform::Now() { return waiter_.Now(); }

void Win32Platform::Reseed(float seed) { random_.Reseed(seed); }

double Win32Platform::Random() { return random_.Next(); }

void Win32Platform::Beep() { MessageBeep(MB_OK); }

void Win32Platform::SetScoreText(const std::string& text) { Window().SetScoreText(Wide(text)); }

// The leading :: picks the free function; plain ShowBox would find this member.
BoxButton Win32Platform::ShowBox(const Box& box) { return ::ShowBox(Window().Handle(), box); }

Panel& Win32Platform::PlayPanel() { return Window().PlayPanel(); }

Panel& Win32Platform::NextPanel() { return Window().NextPanel(); }

void Win32Platform::EndProgram() { ExitProcess(0); }

MainWindow& Win32Platform::Window() {
    if (!window_) window_ = std::make_unique<MainWindow>(instance_, [this] { EndProgram(); });
    return *window_;
}

WindowHolds Win32Platform::Holds() const {
    // Asking for holds creates no window; without one, none is reported.
    if (!window_) return {};
    return window_->Holds();
}
