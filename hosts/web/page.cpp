// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/web/page.h"

#include <emscripten.h>

namespace {

// What the page and the module share in the module's memory: a fall step's
// fills wait here until the page presents them, and the page marks here that
// the layout may have moved. Neither needs a call across per fill or step.
constexpr std::int32_t FillCapacity = 4096;
constexpr std::int32_t FillFields = 6;

struct Shared {
    std::int32_t layoutMoved = 0;
    std::int32_t fillCount = 0;
    std::int32_t fills[FillCapacity * FillFields] = {};
};

Shared shared;

}  // namespace

// clang-format off
EM_ASYNC_JS(void, tarnib_attach, (const char* caption, const char* helpText, std::int16_t* keyLatch,
                                   std::int32_t* layoutMoved, std::int32_t* fillCount, std::int32_t* fills), {
    tarnibPage.attach(UTF8ToString(caption), UTF8ToString(helpText), {
        setKeyLatch: (code) => { HEAP16[keyLatch >> 1] = code; },
        keyTaken: () => HEAP16[keyLatch >> 1] === 0,
        markLayoutMoved: () => { HEAP32[layoutMoved >> 2] = 1; },
        takeFills: () => {
            const count = HEAP32[fillCount >> 2];
            HEAP32[fillCount >> 2] = 0;
            return HEAP32.subarray(fills >> 2, (fills >> 2) + count * 6);
        },
    });
    await tarnibDevicePixels.whenReported();
});

EM_JS(void, tarnib_present, (), {
    tarnibPage.present();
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

EM_ASYNC_JS(void, tarnib_end, (), {
    await tarnibPage.end();
});

EM_JS(std::uint32_t, tarnib_random_seed, (), {
    return tarnibPage.randomSeed();
});
// clang-format on

namespace page {

void Attach(const char* caption, const char* helpText, std::int16_t* keyLatch) {
    tarnib_attach(caption, helpText, keyLatch, &shared.layoutMoved, &shared.fillCount,
                  shared.fills);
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

bool LayoutChanged() {
    if (shared.layoutMoved == 0) return false;
    shared.layoutMoved = 0;
    return tarnib_layout_changed() != 0;
}

void FillRect(std::int32_t canvas, std::int32_t x, std::int32_t y, std::int32_t width,
              std::int32_t height, std::int32_t color) {
    // A whole board drawn anew is some twelve hundred fills; a queue that
    // fills up anyway is drawn before it takes more.
    if (shared.fillCount == FillCapacity) tarnib_present();
    std::int32_t* fill = shared.fills + shared.fillCount * FillFields;
    fill[0] = canvas;
    fill[1] = x;
    fill[2] = y;
    fill[3] = width;
    fill[4] = height;
    fill[5] = color;
    ++shared.fillCount;
}

void End() { tarnib_end(); }

std::uint32_t RandomSeed() { return tarnib_random_seed(); }

}  // namespace page
