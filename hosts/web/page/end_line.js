// SPDX-License-Identifier: GPL-3.0-or-later
// The end line: 退出, and the player's No, stop the game where it stands; its
// waits hold until the player asks for a new game, which then starts in
// place of it.
'use strict';

import { logic } from './logic.js';
import { announce, focusBoard, present } from './panels.js';
import { dropKeys, holds, releaseIfFree } from './waits.js';

const line = document.getElementById('ended');
const newGame = document.getElementById('newGame');
let endWaiter = null;

export function stop() {
    if (holds.ended) return;
    present();
    holds.ended = true;
    line.hidden = false;
    announce(line.firstElementChild.textContent);
    // The one thing left to do is the keyboard's at once: Enter or Space.
    newGame.focus({ preventScroll: true });
}

// The game has ended at the player's No: resolves when a new one is asked
// for.
export function end() {
    stop();
    return new Promise((resolve) => {
        endWaiter = resolve;
    });
}

// Enter and Space start the game at their press, as a desktop's button
// takes them, in every browser alike.
newGame.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' && event.key !== ' ') return;
    event.preventDefault();
    newGame.click();
});

newGame.addEventListener('click', () => {
    if (!holds.ended) return;
    holds.ended = false;
    line.hidden = true;
    announce('');
    dropKeys();
    focusBoard();
    if (endWaiter) {
        endWaiter();
        endWaiter = null;
    } else {
        logic.askNewGame();
    }
    releaseIfFree();
});
