// SPDX-License-Identifier: GPL-3.0-or-later
// Where the primary pointer is coarse (phones, tablets), the window's panels
// scale as one to fit the screen, with room for the touch pad beside it in
// landscape and below it in portrait; the menu bar and the end line keep a
// finger's size, and the boxes stand where the pad is not. Elsewhere the
// window keeps its size in exact pixels where it fits the viewport, and
// scales down to fit where it does not (a desktop zoomed in): the arrows,
// which would scroll, are the game's.
'use strict';

(() => {
    const coarse = matchMedia('(pointer: coarse)');
    const frame = document.getElementById('frmTarnib');
    const menuBar = frame.querySelector('.menubar');
    const client = frame.querySelector('.client');
    const pad = document.getElementById('touchPad');
    const root = document.documentElement;
    const gap = 8;

    function fitDesktop() {
        frame.style.zoom = '';
        menuBar.style.zoom = '';
        const width = client.offsetWidth;
        const height = menuBar.offsetHeight + client.offsetHeight;
        const scale = Math.min(window.innerWidth / width, window.innerHeight / height);
        if (scale < 1) frame.style.zoom = String(Math.max(scale, 0.1));
    }

    function fit() {
        if (!coarse.matches) {
            fitDesktop();
            return;
        }
        // The client area's own size, and the bar's at a finger's size.
        frame.style.zoom = '1';
        menuBar.style.zoom = '1';
        const natural = { width: client.offsetWidth, height: client.offsetHeight };
        const bar = menuBar.offsetHeight;
        const width = window.innerWidth;
        const height = window.innerHeight;
        const landscape = width > height;
        const padSize = Math.round(Math.min(Math.max(
            landscape ? Math.min(height * 0.7, width * 0.3) : Math.min(width * 0.7, height * 0.4),
            150), 300));
        const room = landscape
            ? { width: width - padSize - 3 * gap, height: height - 2 * gap }
            : { width, height: height - padSize - 3 * gap };
        const scale = Math.max(Math.min(room.width / natural.width, (room.height - bar) / natural.height), 0.1);
        frame.style.zoom = String(scale);
        menuBar.style.zoom = String(1 / scale);
        root.style.setProperty('--fit-scale', String(scale));
        root.style.setProperty('--pad-size', `${padSize}px`);

        // The boxes keep to the screen on the window's side of the pad.
        const padBox = pad.getBoundingClientRect();
        const free = landscape
            ? { top: 0, right: width - padBox.left + gap, bottom: 0, left: 0 }
            : { top: 0, right: 0, bottom: height - padBox.top + gap, left: 0 };
        root.style.setProperty('--box-inset', `${free.top}px ${free.right}px ${free.bottom}px ${free.left}px`);
        root.style.setProperty('--box-max-width', `${width - free.left - free.right - 2 * gap}px`);
        root.style.setProperty('--box-max-height', `${height - free.top - free.bottom - 2 * gap}px`);
    }

    fit();
    window.addEventListener('resize', fit);
    coarse.addEventListener('change', fit);
})();
