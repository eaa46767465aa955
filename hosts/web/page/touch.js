// SPDX-License-Identifier: GPL-3.0-or-later
// Touch input: the pad's four arrows, and swipes and taps on the well. Each
// press of the pad reaches the game as the key-down of its arrow does, and a
// button repeats as a held key does while its finger stays down; each finger
// is followed on its own. A swipe's steps go to the game one at a time.
'use strict';

import { description } from './description.js';
import { logic } from './logic.js';
import { onHoldBegin, pressKey, queueStep } from './waits.js';

const repeatDelayMs = 500;
const repeatIntervalMs = 33;
const { left, up, right, down } = description.arrowKeys;

// The pad's fingers: pointer id -> its repeat timer.
const repeats = new Map();
const release = (id) => {
    clearTimeout(repeats.get(id));
    repeats.delete(id);
};

for (const button of document.querySelectorAll('#touchPad button')) {
    const code = Number(button.dataset.keyCode);
    button.addEventListener('pointerdown', (event) => {
        // Keeps the focus on the board and the press from turning into a
        // click, a selection or a scroll.
        event.preventDefault();
        button.setPointerCapture(event.pointerId);
        release(event.pointerId);
        if (!pressKey(code)) return;
        const repeat = () => {
            if (!pressKey(code)) {
                release(event.pointerId);
                return;
            }
            repeats.set(event.pointerId, setTimeout(repeat, repeatIntervalMs));
        };
        repeats.set(event.pointerId, setTimeout(repeat, repeatDelayMs));
    });
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) {
        button.addEventListener(type, (event) => release(event.pointerId));
    }
}

// A swipe moves the piece a column or a row for every cell it covers; a
// tap that hardly moves turns it. One finger swipes at a time: another
// on the well meanwhile does nothing. A mouse on the well does neither.
const well = document.getElementById('picPlay');
const tapMs = 400;
let swipe = null;

well.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'mouse' || swipe) return;
    well.setPointerCapture(event.pointerId);
    swipe = { id: event.pointerId, x: event.clientX, y: event.clientY, moved: false,
              start: event.timeStamp };
});

well.addEventListener('pointermove', (event) => {
    if (!swipe || event.pointerId !== swipe.id) return;
    const rect = well.getBoundingClientRect();
    const { columns, rows } = logic.boardSize();
    const cellWidth = rect.width / columns;
    const cellHeight = rect.height / rows;
    // A fast swipe covers several cells between two events: a step each.
    for (;;) {
        const dx = event.clientX - swipe.x;
        const dy = event.clientY - swipe.y;
        let code;
        if (Math.abs(dx) >= cellWidth && Math.abs(dx) >= dy) {
            code = dx < 0 ? left : right;
            swipe.x += Math.sign(dx) * cellWidth;
        } else if (dy >= cellHeight) {
            code = down;
            swipe.y += cellHeight;
        } else {
            break;
        }
        swipe.moved = true;
        if (!queueStep(code)) {
            swipe = null;
            return;
        }
    }
});

const endSwipe = (event) => {
    if (!swipe || event.pointerId !== swipe.id) return false;
    swipe = null;
    return true;
};
well.addEventListener('pointerup', (event) => {
    const tapped = swipe && !swipe.moved && event.timeStamp - swipe.start < tapMs;
    if (endSwipe(event) && tapped) queueStep(up);
});
well.addEventListener('pointercancel', endSwipe);

// A menu or a box that takes the game ends every finger's press.
onHoldBegin(() => {
    for (const id of [...repeats.keys()]) release(id);
    swipe = null;
});

// A long press opens no callout over the game.
const coarse = matchMedia('(pointer: coarse)');
document.addEventListener('contextmenu', (event) => {
    if (coarse.matches) event.preventDefault();
});
