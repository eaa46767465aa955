// SPDX-License-Identifier: GPL-3.0-or-later
// Where the primary pointer is coarse (phones, tablets), the whole window
// scales as one to fit the screen, with room for the touch pad beside it in
// landscape and below it in portrait. Elsewhere the window keeps its size.
'use strict';

(() => {
    const coarse = matchMedia('(pointer: coarse)');
    const frame = document.getElementById('frmTarnib');
    const root = document.documentElement;
    // The window's own size, taken once before any scaling.
    const natural = { width: frame.offsetWidth, height: frame.offsetHeight };
    const gap = 8;

    function fit() {
        if (!coarse.matches) {
            frame.style.zoom = '';
            return;
        }
        const width = window.innerWidth;
        const height = window.innerHeight;
        const landscape = width > height;
        const pad = Math.round(Math.min(Math.max(
            landscape ? Math.min(height * 0.7, width * 0.3) : Math.min(width * 0.7, height * 0.4),
            150), 300));
        const room = landscape
            ? { width: width - pad - 3 * gap, height: height - 2 * gap }
            : { width, height: height - pad - 3 * gap };
        const scale = Math.min(room.width / natural.width, room.height / natural.height);
        frame.style.zoom = String(Math.max(scale, 0.1));
        root.style.setProperty('--pad-size', `${pad}px`);
    }

    fit();
    window.addEventListener('resize', fit);
    coarse.addEventListener('change', fit);
})();
