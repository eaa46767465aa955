// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the game, and what the module calls on it: the waits, the
// drawing, the boxes, the sound and the end of a game. Each job is a module
// of its own; this one joins them and hands the module their calls.
'use strict';

import { ask, showHelp } from './boxes.js';
import { end, stop } from './end_line.js';
import './keys.js';
import { attachLogic, logic } from './logic.js';
import { menuBar, runCommands } from './menus.js';
import { focusBoard, layoutChanged, measureCanvas, present, setScoreText } from './panels.js';
import { beep } from './sound.js';
import './touch.js';
import {
    processEvents, processEventsAtOnce, sleepUntil, waitForEvents, whenFirstBoard,
} from './waits.js';

runCommands({ Exit: stop, Topic: () => showHelp(logic.helpBox) });

// The benchmark times the start up to this mark.
whenFirstBoard(() => {
    menuBar.inert = false;
    tarnibLoading.done();
    requestAnimationFrame(() => performance.mark('tarnib-first-board'));
});

// The module's side: its key latch, its readings, its mark that the layout
// moved, its queue of fills and its boxes.
function attach(side) {
    attachLogic(side);
    tarnibDevicePixels.whenMoved(side.markLayoutMoved);
    focusBoard();
}

// The browser's form of seeding from the clock: performance.now() at the
// start would give the first game of a load one of a few hundred seeds.
const randomSeed = () => crypto.getRandomValues(new Uint32Array(1))[0];

globalThis.tarnibPage = {
    attach,
    processEventsAtOnce,
    processEvents,
    waitForEvents,
    sleepUntil,
    beep,
    setScoreText,
    ask,
    measureCanvas,
    layoutChanged,
    present,
    end,
    randomSeed,
};
