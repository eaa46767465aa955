// SPDX-License-Identifier: GPL-3.0-or-later
// Whether each canvas reaches the screen pixel for pixel: what a screenshot
// shows where a canvas stands must be exactly what the canvas holds. A canvas
// that the browser resamples by even one pixel shows shifted or doubled
// frame lines.
import assert from 'node:assert/strict';
import { pressAlt } from './game.mjs';
import { readScreen, waitFor } from './harness.mjs';
import { decodePng } from './png.mjs';

// The canvas's own pixels, and where its top-left corner should be on the
// screen in device pixels (the browser may snap it a pixel either way).
const canvasPixels = (page) => page.evaluate(() => ['picPlay', 'picNext'].map((id) => {
    const canvas = document.getElementById(id);
    const rect = canvas.getBoundingClientRect();
    const ratio = window.devicePixelRatio;
    return { id, url: canvas.toDataURL('image/png'), x: rect.left * ratio, y: rect.top * ratio };
}));

// The screen and the canvases at one moment. The game is held meanwhile in
// the menu bar's keyboard mode, which covers no canvas, so the board stands
// however long a screenshot takes; a step that was drawn as the hold began
// means one more try.
async function screenAndCanvases(page) {
    await pressAlt(page);
    await waitFor(() => page.$('.menu-title.highlighted'), 'Alt did not hold the game');
    try {
        return await readWhileHeld(page);
    } finally {
        await page.keyboard.press('Escape');
    }
}

async function readWhileHeld(page) {
    for (let attempt = 0; attempt < 10; ++attempt) {
        const before = await canvasPixels(page);
        const screen = await readScreen(page);
        const after = await canvasPixels(page);
        if (JSON.stringify(before) !== JSON.stringify(after)) continue;
        return {
            screen,
            canvases: after.map(({ id, url, x, y }) =>
                ({ id, image: decodePng(Buffer.from(url.split(',')[1], 'base64')), x, y })),
        };
    }
    throw new Error('the board never held still while the game was held');
}

// The fewest pixels that differ between the canvas and the screen over the
// placements near the expected one.
function fewestDifferences(screen, { image, x, y }) {
    let fewest = Infinity;
    for (let dy = -1; dy <= 1; ++dy) {
        for (let dx = -1; dx <= 1; ++dx) {
            const left = Math.round(x) + dx, top = Math.round(y) + dy;
            let differ = 0;
            for (let row = 0; row < image.height && differ < fewest; ++row) {
                for (let column = 0; column < image.width; ++column) {
                    const sx = left + column, sy = top + row;
                    if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height) {
                        ++differ;
                        continue;
                    }
                    const own = image.at(column, row), shown = screen.at(sx, sy);
                    if (own.some((value, i) => Math.abs(value - shown[i]) > 2)) ++differ;
                }
            }
            fewest = Math.min(fewest, differ);
        }
    }
    return fewest;
}

export async function assertShownExactly(page) {
    const { screen, canvases } = await screenAndCanvases(page);
    for (const canvas of canvases) {
        const differ = fewestDifferences(screen, canvas);
        assert.equal(differ, 0, `${canvas.id} (${canvas.image.width} × ${canvas.image.height}) ` +
            `differs from the screen in ${differ} pixels`);
    }
}
