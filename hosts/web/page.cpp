// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/web/page.h"

#include <emscripten.h>

// clang-format off
EM_ASYNC_JS(void, tarnib_attach, (const char* caption, const char* helpText, std::int16_t* keyLatch), {
    tarnibPage.attach(UTF8ToString(caption), UTF8ToString(helpText),
                      (code) => { HEAP16[keyLatch >> 1] = code; });
    await tarnibDevicePixels.whenReported();
});

EM_JS(int, tarnib_process_events_at_once, (), {
    return tarnibPage.processEventsAtOnce() ? 1 : 0;
});

EM_ASYNC_JS(void, tarnib_process_events, (), {
    await tarnibPage.processEvents();
});

EM_ASYNC_JS(void, tarnib_wait_for_events, (double deadlineMs), {
    await tarnibPage.waitForEvents(deadlineMs);
});

EM_ASYNC_JS(void, tarnib_sleep_until, (double deadlineMs), {
    await tarnibPage.sleepUntil(deadlineMs);
});

EM_JS(void, tarnib_beep, (), {
    tarnibPage.beep();
});

EM_JS(void, tarnib_set_score_text, (const char* text), {
    tarnibPage.setScoreText(UTF8ToString(text));
});

EM_ASYNC_JS(int, tarnib_ask_yes_no, (const char* title, const char* prompt), {
    return await tarnibPage.askYesNo(UTF8ToString(title), UTF8ToString(prompt)) ? 1 : 0;
});

EM_JS(int, tarnib_measure_canvas, (int canvas, int height), {
    return tarnibPage.measureCanvas(canvas, height);
});

EM_JS(int, tarnib_layout_changed, (), {
    return tarnibPage.layoutChanged() ? 1 : 0;
});

EM_JS(void, tarnib_fill_rect, (int canvas, int x, int y, int width, int height, int color), {
    tarnibPage.fillRect(canvas, x, y, width, height, color);
});

EM_ASYNC_JS(void, tarnib_end, (), {
    await tarnibPage.end();
});

EM_JS(std::uint32_t, tarnib_random_seed, (), {
    return tarnibPage.randomSeed();
});
// clang-format on

namespace page {

void Attach(const char* caption, const char* helpText, std::int16_t* keyLatch) {
    tarnib_attach(caption, helpText, keyLatch);
}

// Most calls come right after a wait and need no turn of the browser; the
// others suspend the game for one.
void ProcessEvents() {
    if (tarnib_process_events_at_once() == 0) tarnib_process_events();
}

void WaitForEvents(double deadlineMs) { tarnib_wait_for_events(deadlineMs); }

void SleepUntil(double deadlineMs) { tarnib_sleep_until(deadlineMs); }

void Beep() { tarnib_beep(); }

void SetScoreText(const char* text) { tarnib_set_score_text(text); }

bool AskYesNo(const char* title, const char* prompt) {
    return tarnib_ask_yes_no(title, prompt) != 0;
}

std::int32_t MeasureCanvas(std::int32_t canvas, bool height) {
    return tarnib_measure_canvas(canvas, height ? 1 : 0);
}

bool LayoutChanged() { return tarnib_layout_changed() != 0; }

void FillRect(std::int32_t canvas, std::int32_t x, std::int32_t y, std::int32_t width,
              std::int32_t height, std::int32_t color) {
    tarnib_fill_rect(canvas, x, y, width, height, color);
}

void End() { tarnib_end(); }

std::uint32_t RandomSeed() { return tarnib_random_seed(); }

}  // namespace page
