// SPDX-License-Identifier: GPL-3.0-or-later
// The game's waits come here, and so does every key the game is to see. The
// page tells the game what holds it (an open menu, the menu bar's keyboard
// mode, a hidden tab) and the game waits those out; a box, and a game
// stopped by 退出, hold it inside the wait, as a modal box holds the
// desktop's.
'use strict';

import { logic } from './logic.js';
import { present } from './panels.js';

// What the other modules report: the menus' states, and what holds the
// game inside its wait.
export const holds = { menuOpen: false, menuBar: false, boxOpen: false, ended: false };

// Nothing but the loading line answers until the first board is drawn.
export let ready = false;

// Keys that came while the game could not take them (during a pause)
// reach it in their order at the next processing of events.
const queuedKeys = [];
let takingKeys = false;
let firstWait = true;

// The game's continuation while something holds it inside its wait.
let heldGame = null;
// Told when a menu, the menu bar or a box begins to hold the game: the
// fingers down at that moment are done.
const holdListeners = [];
export const onHoldBegin = (listener) => holdListeners.push(listener);
export function holdBegins() {
    steps.length = 0;
    for (const listener of holdListeners) listener();
}

const holdFlags = () => ({ menuOpen: holds.menuOpen, menuBar: holds.menuBar, hidden: document.hidden });
const reportHolds = () => logic.reportHolds(holdFlags());
// Whether the game is held, in the logic's own word, or by a box.
export const gameHeld = () => !ready || holds.boxOpen || logic.holdsGame(holdFlags());

// The help box holds the game inside its wait; the end-of-game question
// comes while the game waits for its answer anyway.
const heldInside = () => holds.ended || holds.boxOpen;

// A hold ended: the waits look again at what holds the game.
export function releaseIfFree() {
    wakeWait();
    if (heldInside() || !heldGame) return;
    const resume = heldGame;
    heldGame = null;
    resumeSoon(resume);
}

// Goes on with the game once nothing holds it inside the wait, after
// telling it what else holds it.
function resumeWhenFree(resume) {
    if (heldInside()) {
        heldGame = resume;
        return;
    }
    reportHolds();
    takingKeys = false;
    resumedAt = performance.now();
    resume();
}

// A wait woken by a handler goes on only after the handler has returned,
// and looks again then: a hold that passes to the next (a menu to its box
// or to the next menu) leaves no gap in which the game runs.
const resumeSoon = (resume) => queueMicrotask(() => resumeWhenFree(resume));

document.addEventListener('visibilitychange', releaseIfFree);

// A message posted to the page itself comes back as a task of its own at
// once, where a zero timeout is stretched to 4 ms once timeouts nest.
const channel = new MessageChannel();
const yielded = [];
channel.port1.onmessage = () => yielded.shift()();
function yieldToBrowser(then) {
    yielded.push(then);
    channel.port2.postMessage(0);
}

// A swipe's steps, each handed to the latch once the game has taken the
// one before, so that none is overwritten while the game pauses.
const steps = [];

function deliverQueuedKey() {
    if (queuedKeys.length > 0) {
        for (const key of queuedKeys.splice(0)) logic.keyDown(key.code, key.ctrlKey);
        return true;
    }
    if (steps.length === 0 || !logic.keyTaken()) return false;
    logic.keyDown(steps.shift(), false);
    return true;
}

// Forgets what the player pressed for a game that is over.
export function dropKeys() {
    queuedKeys.length = 0;
    steps.length = 0;
}

// A page gets its events only between tasks, so processing them means
// giving the browser a turn, and each turn costs a task and a resumption
// of the game. Right after a wait the browser has just had its turn, and
// a key since then wakes the wait that follows, so the game goes on at
// once unless it has run for a while without one.
const turnIntervalMs = 10;
let resumedAt = 0;
export const markResumed = () => {
    resumedAt = performance.now();
};

export function processEventsAtOnce() {
    present();
    if (heldInside() || performance.now() - resumedAt > turnIntervalMs) return false;
    deliverQueuedKey();
    reportHolds();
    return true;
}

// The game's waits suspend it; each is given the game's continuation,
// called once when it is to go on. Calls and timers alone, no promises:
// a fall step wakes the page two or three times a second.
export function processEvents(resume) {
    present();
    takingKeys = true;
    deliverQueuedKey();
    yieldToBrowser(() => resumeWhenFree(resume));
}

// The wait in progress: its continuation, until a key, a hold's end or
// its deadline wakes it.
let waiting = null;
let waitTimer = 0;

function wakeWait() {
    if (!waiting) return;
    const resume = waiting;
    waiting = null;
    clearTimeout(waitTimer);
    resumeSoon(resume);
}

// Told once, at the first wait: the first board is drawn.
let onFirstBoard = () => {};
export const whenFirstBoard = (callback) => {
    onFirstBoard = callback;
};

// Told once, when the game next waits with nothing to do.
const idleListeners = [];
export const onIdle = (listener) => idleListeners.push(listener);

export function waitForEvents(deadlineMs, resume) {
    present();
    takingKeys = true;
    if (firstWait) {
        firstWait = false;
        ready = true;
        onFirstBoard();
    }
    if (deliverQueuedKey()) {
        resumeWhenFree(resume);
        return;
    }
    const delay = deadlineMs - performance.now();
    if (!(delay > 0)) {
        yieldToBrowser(() => resumeWhenFree(resume));
        return;
    }
    waiting = resume;
    for (const listener of idleListeners.splice(0)) listener();
    // Timers count whole milliseconds and would cut the fraction, waking
    // just before the deadline. A wait with no deadline ends at a key or
    // a hold's end.
    if (delay !== Infinity) waitTimer = setTimeout(wakeWait, Math.ceil(delay));
}

export function sleepUntil(deadlineMs, resume) {
    const delay = Math.ceil(deadlineMs - performance.now());
    setTimeout(() => {
        resumedAt = performance.now();
        resume();
    }, Math.max(0, delay));
}

// Every key-down of the window goes to the game, which keeps what it
// keeps; the page then handles the key as it would have.
export function latch(code, ctrlKey = false) {
    if (holds.ended) return;
    if (!takingKeys) {
        queuedKeys.push({ code, ctrlKey });
        return;
    }
    logic.keyDown(code, ctrlKey);
    wakeWait();
}

// A step of a swipe on the well, or its tap; false while the game is held.
export function queueStep(code) {
    if (gameHeld()) return false;
    steps.push(code);
    if (takingKeys && deliverQueuedKey()) wakeWait();
    return true;
}

// A press of the touch pad: a key-down as far as the game can tell.
export function pressKey(code) {
    if (gameHeld()) return false;
    latch(code);
    return true;
}
