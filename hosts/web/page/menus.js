// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar: its titles open their menus at a press, as the desktop's do,
// and in its keyboard mode (Alt alone, or F10) the arrows walk the titles
// and items. An open menu and the keyboard mode both hold the game.
'use strict';

import { focusBoard } from './panels.js';
import { holdBegins, holds, releaseIfFree } from './waits.js';

export const menuBar = document.querySelector('.menubar');
const menus = [...document.querySelectorAll('.menu')];
let openMenu = null;
let highlightedMenu = null;

const titleOf = (menu) => menu.querySelector('.menu-title');
const popupOf = (menu) => menu.querySelector('.menu-popup');
export const menuOfAccessKey = (key) =>
    menus.find((menu) => titleOf(menu).dataset.accessKey === key.toUpperCase());
const items = [...document.querySelectorAll('.menu-popup [data-command]')];
export const itemOfShortcut = (event) => items.find((item) =>
    Number(item.dataset.shortcutKey) === event.keyCode &&
    (item.dataset.shortcutCtrl === 'true') === event.ctrlKey);

export const menusActive = () => openMenu !== null || highlightedMenu !== null;
export const menuOpen = () => openMenu !== null;

function setHolds() {
    holds.menuOpen = openMenu !== null;
    holds.menuBar = highlightedMenu !== null;
}

export function showMenu(menu, focusItem) {
    // The next menu holds before the last lets go.
    const previous = openMenu;
    openMenu = menu;
    if (previous && previous !== menu) {
        titleOf(previous).setAttribute('aria-expanded', 'false');
        popupOf(previous).hidden = true;
    }
    unhighlightMenu();
    setHolds();
    holdBegins();
    titleOf(menu).setAttribute('aria-expanded', 'true');
    popupOf(menu).hidden = false;
    if (focusItem) popupOf(menu).querySelector('button').focus();
}

function hideMenu(refocus) {
    if (!openMenu) return;
    titleOf(openMenu).setAttribute('aria-expanded', 'false');
    popupOf(openMenu).hidden = true;
    openMenu = null;
    setHolds();
    if (refocus) focusBoard();
    releaseIfFree();
}

// The menu bar's keyboard mode: a title is highlighted, no menu is open.
function highlightMenu(menu) {
    unhighlightMenu();
    highlightedMenu = menu;
    setHolds();
    holdBegins();
    titleOf(menu).classList.add('highlighted');
    titleOf(menu).focus({ preventScroll: true });
}

function unhighlightMenu() {
    if (!highlightedMenu) return;
    titleOf(highlightedMenu).classList.remove('highlighted');
    highlightedMenu = null;
    setHolds();
    releaseIfFree();
}

// Ends the keyboard mode and closes any menu, however either began.
export function leaveMenus(refocus) {
    const wasActive = menusActive();
    hideMenu(false);
    unhighlightMenu();
    if (refocus && wasActive) focusBoard();
}

// Alt alone and F10 enter the keyboard mode, and leave it or any open menu.
export function toggleKeyboardMode() {
    if (menusActive()) leaveMenus(true);
    else highlightMenu(menus[0]);
}

const step = (list, from, by) => list[(from + by + list.length) % list.length];

function menuBarKey(event) {
    const index = menus.indexOf(highlightedMenu);
    switch (event.key) {
        case 'Escape':
            leaveMenus(true);
            break;
        case 'Tab':
            break;
        case 'ArrowLeft':
        case 'ArrowRight':
            highlightMenu(step(menus, index, event.key === 'ArrowLeft' ? -1 : 1));
            break;
        case 'ArrowUp':
        case 'ArrowDown':
        case 'Enter':
        case ' ':
            showMenu(highlightedMenu, true);
            break;
        default: {
            const menu = menuOfAccessKey(event.key);
            if (!menu) return;
            showMenu(menu, true);
        }
    }
    event.preventDefault();
}

function openMenuKey(event) {
    const index = menus.indexOf(openMenu);
    const shown = [...popupOf(openMenu).querySelectorAll('button')];
    const at = shown.indexOf(document.activeElement);
    switch (event.key) {
        case 'Escape':
            hideMenu(true);
            break;
        case 'Tab':
            // The focus stays in the menu, as it stays in the game.
            break;
        case 'ArrowLeft':
        case 'ArrowRight':
            showMenu(step(menus, index, event.key === 'ArrowLeft' ? -1 : 1), true);
            break;
        case 'ArrowUp':
        case 'ArrowDown':
            step(shown, Math.max(at, 0), event.key === 'ArrowUp' ? -1 : 1).focus();
            break;
        case 'Enter':
        case ' ':
            (shown[at] || shown[0]).click();
            break;
        default:
            return;
    }
    event.preventDefault();
}

// A key while the menus have the keyboard.
export const menuKey = (event) => (openMenu !== null ? openMenuKey(event) : menuBarKey(event));

// A title opens and closes its menu at the press of any pointer, as the
// desktop's do, so passing from one menu to the other by a tap leaves no
// moment in which neither holds the game. A click with no press before
// it (a screen reader's) does the same.
for (const menu of menus) {
    const toggle = () => {
        if (openMenu === menu) hideMenu(true);
        else showMenu(menu, false);
    };
    titleOf(menu).addEventListener('pointerdown', (event) => {
        if (event.button !== 0) return;
        event.preventDefault();
        toggle();
    });
    titleOf(menu).addEventListener('click', (event) => {
        if (event.detail === 0) toggle();
    });
    // A finger's tap enters the title too, and must not open it twice.
    titleOf(menu).addEventListener('pointerenter', (event) => {
        if (event.pointerType !== 'mouse') return;
        if (openMenu && openMenu !== menu) showMenu(menu, false);
    });
}

// A press outside the menus while one is open or the bar is highlighted
// only closes it: the well, the pad and the buttons never see it, nor
// the click that follows.
let swallowClick = false;
document.addEventListener('pointerdown', (event) => {
    swallowClick = false;
    if (!menusActive()) return;
    if (event.target.closest && event.target.closest('.menu-title, .menu-popup')) return;
    leaveMenus(true);
    event.preventDefault();
    event.stopPropagation();
    swallowClick = true;
}, true);
document.addEventListener('click', (event) => {
    if (!swallowClick) return;
    swallowClick = false;
    event.preventDefault();
    event.stopPropagation();
}, true);
// The desktop's menu bar leaves its mode when the window loses the focus.
window.addEventListener('blur', () => leaveMenus(false));

// Each item runs its command: commands maps a command's name to it.
export function runCommands(commands) {
    for (const item of items) {
        item.addEventListener('click', () => {
            leaveMenus(false);
            commands[item.dataset.command]();
        });
    }
}
