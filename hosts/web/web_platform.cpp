// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/web/web_platform.h"

#include <emscripten.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "hosts/web/page.h"
#include "hosts/web/web_main.h"
#include "platform/logic.h"
#include "ui/boxes.h"

void WebPlatform::ShowMainWindow() {
    const Box help = HelpBox();
    page::Attach(help.title.c_str(), help.text.c_str());
}

void WebPlatform::ProcessEvents() {
    page::ProcessEvents();
    AfterEvents();
}

void WebPlatform::WaitForEvents(double deadline) {
    page::WaitForEvents(deadline * 1000.0);
    AfterEvents();
}

// A game stopped by 退出 is left where it stands once a new one is asked for.
void WebPlatform::AfterEvents() {
    if (page::NewGameAsked()) StartAnew();
    FollowLayout();
}

// The fitted size or the device pixel ratio changed: the canvases take their
// new size as the cells are measured, and every cell is drawn at it.
void WebPlatform::FollowLayout() {
    if (page::LayoutChanged()) PanelsResized();
}

WindowHolds WebPlatform::Holds() const { return page::Holds(); }

void WebPlatform::SleepUntil(double deadline) { page::SleepUntil(deadline * 1000.0); }

// performance.now(): monotonic, the clock the page's timers run on.
double WebPlatform::Now() { return emscripten_get_now() / 1000.0; }

// The browser's form of seeding from the clock: the clock's reading at the
// start lies within a few hundred steps, so the page's generator gives the
// seed instead. Its 32 bits are the float's, which the generator uses whole.
void WebPlatform::Reseed(float) {
    const std::uint32_t bits = page::RandomSeed();
    float seed = 0;
    std::memcpy(&seed, &bits, sizeof seed);
    random_.Reseed(seed);
}

double WebPlatform::Random() { return random_.Next(); }

void WebPlatform::Beep() { page::Beep(); }

void WebPlatform::SetScoreText(const std::string& text) { page::SetScoreText(text.c_str()); }

BoxButton WebPlatform::ShowBox(const Box& box) {
    return page::AskYesNo(box.title.c_str(), box.text.c_str()) ? BoxButton::Yes : BoxButton::No;
}

Panel& WebPlatform::PlayPanel() { return play_; }

Panel& WebPlatform::NextPanel() { return next_; }

void WebPlatform::EndProgram() {
    page::End();
    StartAnew();
}
