// SPDX-License-Identifier: GPL-3.0-or-later
// The size in device pixels at which the browser shows a canvas, so that the
// canvas can hold exactly that many pixels at any zoom, ratio or fitted scale
// and is never resampled on its way to the screen.
'use strict';

const tarnibDevicePixels = (() => {
    // The browser's own word where it gives it: the box it actually paints.
    const reported = new Map();
    let watched = 0;
    // Told of any report or change of ratio: the layout may have moved.
    let onMove = () => {};
    let settle = () => {};
    const settled = new Promise((resolve) => {
        settle = resolve;
    });
    const observer = typeof ResizeObserver === 'undefined' ? null : new ResizeObserver((entries) => {
        for (const entry of entries) {
            const box = entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
            reported.set(entry.target, box && { width: box.inlineSize, height: box.blockSize });
        }
        onMove();
        if (reported.size === watched) settle();
    });

    // A ratio of its own changes no box in CSS pixels, so no report need come.
    function watchRatio() {
        matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`).addEventListener('change', () => {
            onMove();
            watchRatio();
        }, { once: true });
    }
    watchRatio();
    window.addEventListener('resize', () => onMove());

    const whenMoved = (callback) => {
        onMove = callback;
    };

    function watch(canvas) {
        if (!observer) return;
        try {
            observer.observe(canvas, { box: 'device-pixel-content-box' });
            ++watched;
        } catch {
            // A browser without that box reports none; the snapped edges stand.
        }
    }

    // Resolves once every canvas has been reported, or at once where none
    // will be; a hidden tab reports nothing, and the game holds there anyway.
    function whenReported() {
        if (watched === 0) settle();
        return settled;
    }

    // The edges rounded to device pixels, as the browser snaps them.
    function snapped(canvas, ratio) {
        const rect = canvas.getBoundingClientRect();
        return {
            width: Math.round(rect.right * ratio) - Math.round(rect.left * ratio),
            height: Math.round(rect.bottom * ratio) - Math.round(rect.top * ratio),
        };
    }

    const near = (a, b, slack) =>
        Math.abs(a.width - b.width) <= slack && Math.abs(a.height - b.height) <= slack;

    // A ratio that the browser only emulates (a phone in the developer tools)
    // is laid out at ratio 1 and scaled: the report is then in CSS pixels.
    // A report from before the latest layout is far off and not taken.
    function size(canvas) {
        const ratio = window.devicePixelRatio || 1;
        const edges = snapped(canvas, ratio);
        const box = reported.get(canvas);
        if (!box) return edges;
        if (near(box, edges, 1)) return box;
        const scaled = { width: Math.round(box.width * ratio), height: Math.round(box.height * ratio) };
        return near(scaled, edges, Math.ceil(ratio) + 1) ? scaled : edges;
    }

    return { watch, whenReported, size, whenMoved };
})();
