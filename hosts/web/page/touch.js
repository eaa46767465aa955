// SPDX-License-Identifier: GPL-3.0-or-later
// Touch input: the pad's four arrows, and swipes and taps on the well. Each
// press reaches the game as the key-down of its arrow does, and a held
// button repeats as a held key does.
'use strict';

(() => {
    const repeatDelayMs = 500;
    const repeatIntervalMs = 33;
    const left = 37;
    const up = 38;
    const right = 39;
    const down = 40;

    for (const button of document.querySelectorAll('#touchPad button')) {
        const code = Number(button.dataset.keyCode);
        let timer = 0;
        const stop = () => {
            clearTimeout(timer);
            timer = 0;
        };
        const repeat = () => {
            tarnibPage.pressKey(code);
            timer = setTimeout(repeat, repeatIntervalMs);
        };
        button.addEventListener('pointerdown', (event) => {
            // Keeps the focus on the board and the press from turning into a
            // click, a selection or a scroll.
            event.preventDefault();
            button.setPointerCapture(event.pointerId);
            stop();
            tarnibPage.pressKey(code);
            timer = setTimeout(repeat, repeatDelayMs);
        });
        for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) {
            button.addEventListener(type, stop);
        }
    }

    // A swipe moves the piece a column or a row for every cell it covers; a
    // tap that hardly moves turns it. A mouse on the well does neither.
    const well = document.getElementById('picPlay');
    const tapMs = 400;
    let swipe = null;

    well.addEventListener('pointerdown', (event) => {
        if (event.pointerType === 'mouse') return;
        well.setPointerCapture(event.pointerId);
        swipe = { id: event.pointerId, x: event.clientX, y: event.clientY, moved: false,
                  start: event.timeStamp };
    });

    well.addEventListener('pointermove', (event) => {
        if (!swipe || event.pointerId !== swipe.id) return;
        const rect = well.getBoundingClientRect();
        const cellWidth = rect.width / 12;
        const cellHeight = rect.height / 19;
        for (;;) {
            const dx = event.clientX - swipe.x;
            const dy = event.clientY - swipe.y;
            if (Math.abs(dx) >= cellWidth && Math.abs(dx) >= dy) {
                tarnibPage.pressKey(dx < 0 ? left : right);
                swipe.x += Math.sign(dx) * cellWidth;
            } else if (dy >= cellHeight) {
                tarnibPage.pressKey(down);
                swipe.y += cellHeight;
            } else {
                break;
            }
            swipe.moved = true;
        }
    });

    well.addEventListener('pointerup', (event) => {
        if (!swipe || event.pointerId !== swipe.id) return;
        if (!swipe.moved && event.timeStamp - swipe.start < tapMs) tarnibPage.pressKey(up);
        swipe = null;
    });
    well.addEventListener('pointercancel', () => {
        swipe = null;
    });

    // A long press opens no callout over the game.
    const coarse = matchMedia('(pointer: coarse)');
    document.addEventListener('contextmenu', (event) => {
        if (coarse.matches) event.preventDefault();
    });
})();
