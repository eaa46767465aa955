// SPDX-License-Identifier: GPL-3.0-or-later
#include "hosts/web/page.h"

#include <emscripten.h>

#include "platform/logic.h"
#include "ui/boxes.h"

namespace {

// What the page and the module share in the module's memory: a fall step's
// fills wait here until the page presents them, and the page marks here that
// the layout may have moved, what holds the game, and that a new game was
// asked for. None of it needs a call across per fill or step.
constexpr std::int32_t FillCapacity = 4096;
constexpr std::int32_t FillFields = 6;

struct Shared {
    std::int32_t layoutMoved = 0;
    std::int32_t holds = 0;
    std::int32_t newGameAsked = 0;
    std::int32_t fillCount = 0;
    std::int32_t fills[FillCapacity * FillFields] = {};
};

Shared shared;

// The page's bits of holds.
constexpr std::int32_t MenuOpenBit = 1;
constexpr std::int32_t MenuBarBit = 2;
constexpr std::int32_t HiddenBit = 4;

const Box& BoxOf(std::int32_t box) {
    static const Box help = HelpBox();
    static const Box question = GameOverBox();
    return box == 0 ? help : question;
}

}  // namespace

// The page's calls into the logic, made while the game waits.
extern "C" {

EMSCRIPTEN_KEEPALIVE int tarnib_key_down(std::int32_t code, int ctrl) {
    return KeyDown(code, ctrl != 0, MenuShortcuts::Offered) ? 1 : 0;
}

// Whether the game has taken the last key from the latch.
EMSCRIPTEN_KEEPALIVE int tarnib_key_taken() { return KeyWaiting() ? 0 : 1; }

EMSCRIPTEN_KEEPALIVE std::int32_t tarnib_board_size(int rows) {
    return rows != 0 ? PlayfieldRows() : PlayfieldColumns();
}

// The button an input on a box chooses, or -1: box 0 is the help box and 1
// the end-of-game question; input and target are BoxInput and BoxButton.
EMSCRIPTEN_KEEPALIVE int tarnib_box_answer(std::int32_t box, std::int32_t input,
                                           std::int32_t target) {
    const auto answer =
        BoxAnswer(BoxOf(box), static_cast<BoxInput>(input), static_cast<BoxButton>(target));
    return answer ? static_cast<int>(*answer) : -1;
}

}  // extern "C"

// clang-format off
EM_ASYNC_JS(void, tarnib_attach, (const char* caption, const char* helpText, std::int32_t* layoutMoved,
                                   std::int32_t* holds, std::int32_t* newGameAsked,
                                   std::int32_t* fillCount, std::int32_t* fills, std::int32_t fillInts), {
    const inputs = ['click', 'accessKey', 'return', 'escape', 'arrow', 'closeButton'];
    const buttons = ['ok', 'yes', 'no'];
    tarnibPage.attach(UTF8ToString(caption), UTF8ToString(helpText), {
        keyDown: (code, { ctrlKey }) => _tarnib_key_down(code, ctrlKey ? 1 : 0) !== 0,
        keyTaken: () => _tarnib_key_taken() !== 0,
        boardSize: () => ({ columns: _tarnib_board_size(0), rows: _tarnib_board_size(1) }),
        boxAnswer: (box, input, target) => {
            const answer = _tarnib_box_answer(box === 'help' ? 0 : 1, inputs.indexOf(input), buttons.indexOf(target));
            return answer < 0 ? null : buttons[answer];
        },
        reportHolds: (menuOpen, menuBar, hidden) => {
            HEAP32[holds >> 2] = (menuOpen ? 1 : 0) | (menuBar ? 2 : 0) | (hidden ? 4 : 0);
        },
        askNewGame: () => { HEAP32[newGameAsked >> 2] = 1; },
        markLayoutMoved: () => { HEAP32[layoutMoved >> 2] = 1; },
        // The queue's memory never moves: the module's memory does not grow.
        fills: HEAP32.subarray(fills >> 2, (fills >> 2) + fillInts),
        takeFillCount: () => {
            const count = HEAP32[fillCount >> 2];
            HEAP32[fillCount >> 2] = 0;
            return count;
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

// The game's own waits suspend it and hand the page its continuation, with
// no promise between: they come two or three times a second.
EM_JS(void, tarnib_process_events, (), {
    Asyncify.handleSleep((resume) => tarnibPage.processEvents(resume));
});

EM_JS(void, tarnib_wait_for_events, (double deadlineMs), {
    Asyncify.handleSleep((resume) => tarnibPage.waitForEvents(deadlineMs, resume));
});

EM_JS(void, tarnib_sleep_until, (double deadlineMs), {
    Asyncify.handleSleep((resume) => tarnibPage.sleepUntil(deadlineMs, resume));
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

void Attach(const char* caption, const char* helpText) {
    tarnib_attach(caption, helpText, &shared.layoutMoved, &shared.holds, &shared.newGameAsked,
                  &shared.fillCount, shared.fills, FillCapacity * FillFields);
}

WindowHolds Holds() {
    WindowHolds holds;
    holds.menuOpen = (shared.holds & MenuOpenBit) != 0;
    holds.menuBarKeyboardMode = (shared.holds & MenuBarBit) != 0;
    holds.hidden = (shared.holds & HiddenBit) != 0;
    return holds;
}

bool NewGameAsked() {
    if (shared.newGameAsked == 0) return false;
    shared.newGameAsked = 0;
    return true;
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
