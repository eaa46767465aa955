// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard. The window sees every key first, as with key preview on the
// desktop: each key-down goes to the game, then to the menus or the page.
'use strict';

import { boxOpen } from './boxes.js';
import { description } from './description.js';
import {
    itemOfShortcut, leaveMenus, menuKey, menuOfAccessKey, menusActive, showMenu, toggleKeyboardMode,
} from './menus.js';
import { moveFocus } from './panels.js';
import { startSound } from './sound.js';
import { latch, ready } from './waits.js';

const arrowKeys = new Set(Object.values(description.arrowKeys));
// Alt pressed and released with no key between starts the menu bar's
// keyboard mode, as on the desktop.
let altAlone = false;

document.addEventListener('keydown', (event) => {
    startSound();
    altAlone = event.key === 'Alt' && !event.repeat;
    // Firefox would show its own menu bar at Alt and F10.
    if (event.key === 'Alt' || event.key === 'F1' || event.key === 'F10') event.preventDefault();
    if (boxOpen() || !ready) return;
    if (!menusActive()) latch(event.keyCode, event.ctrlKey);
    const item = itemOfShortcut(event);
    if (item) {
        event.preventDefault();
        leaveMenus(false);
        item.click();
        return;
    }
    if (event.key === 'F10' && !event.shiftKey && !event.ctrlKey && !event.altKey) {
        toggleKeyboardMode();
        return;
    }
    if (menusActive()) {
        menuKey(event);
        return;
    }
    if (event.altKey && !event.ctrlKey) {
        const menu = menuOfAccessKey(event.key);
        if (menu) {
            event.preventDefault();
            showMenu(menu, true);
            return;
        }
    }
    if (event.key === 'Tab') {
        event.preventDefault();
        moveFocus(event.shiftKey);
        return;
    }
    if (arrowKeys.has(event.keyCode)) event.preventDefault();
});

document.addEventListener('keyup', (event) => {
    if (event.key !== 'Alt') return;
    event.preventDefault();
    if (!altAlone || boxOpen() || !ready) return;
    altAlone = false;
    toggleKeyboardMode();
});
