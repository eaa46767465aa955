// SPDX-License-Identifier: GPL-3.0-or-later
// A layout that changes during a game (a phone turned round, another device
// pixel ratio) is drawn at its new size at once: the canvases take the device
// pixels they are now shown in, and every cell is drawn anew at the new size
// with one-pixel frames, where a canvas left as it was would be resampled.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { browsers, hangGuardMs, serve, waitFor } from './harness.mjs';
import { blocks, withGame } from './game.mjs';
import { assertShownExactly } from './shown.mjs';

// Runs in the page: whether each canvas holds the device pixels it is shown
// in, and every block cell of the well whose frame is not one pixel wide.
function drawnAtShownSize() {
    const sizes = ['picPlay', 'picNext'].map((id) => {
        const canvas = document.getElementById(id);
        const { width, height } = tarnibDevicePixels.size(canvas);
        return { id, width: canvas.width, height: canvas.height, shown: `${width} × ${height}` };
    });
    const canvas = document.getElementById('picPlay');
    const w = Math.floor(canvas.width / 12), h = Math.floor(canvas.height / 19);
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const at = (x, y) => data.slice((y * canvas.width + x) * 4, (y * canvas.width + x) * 4 + 3).join();
    const black = '0,0,0', blue = '0,0,255';
    const badCells = [];
    for (let row = 0; row < 19; ++row) {
        for (let column = 0; column < 12; ++column) {
            const left = column * w, top = row * h, right = left + w - 1, bottom = top + h - 1;
            const midX = left + (w >> 1), midY = top + (h >> 1);
            const inside = at(midX, midY);
            if (inside === blue) continue;
            const framed = [at(left, midY), at(right, midY), at(midX, top), at(midX, bottom)]
                .every((pixel) => pixel === black);
            const thin = [at(left + 1, midY), at(right - 1, midY), at(midX, top + 1), at(midX, bottom - 1)]
                .every((pixel) => pixel === inside);
            if (inside === black || !framed || !thin) badCells.push(`${column + 1},${row + 1}`);
        }
    }
    return { sizes, cell: `${w} × ${h}`, badCells };
}

async function assertDrawnAtNewSize(page, oldCell) {
    const state = await waitFor(async () => {
        const now = await page.evaluate(drawnAtShownSize);
        const exact = now.sizes.every(({ width, height, shown }) => shown === `${width} × ${height}`);
        return exact && now.cell !== oldCell && now;
    }, 'a canvas kept its old size in device pixels, or its cells theirs');
    assert.deepEqual(state.badCells, [], `cells of ${state.cell} without a one-pixel frame`);
    await assertShownExactly(page);
}

// A few pieces dropped, so that the stack as well as the falling piece is redrawn.
async function stackSomePieces(page) {
    await waitFor(async () => {
        for (let i = 0; i < 10; ++i) await page.keyboard.press('ArrowDown');
        return (await blocks(page)).size >= 8;
    }, 'no stack grew', { timeout: 30000 });
}

const cellOf = (page) => page.evaluate(drawnAtShownSize).then(({ cell }) => cell);

let server;
before(async () => { server = await serve(); });
after(() => server.close());

if (browsers.includes('chromium')) {
    describe('chromium, the layout changed mid-game', { timeout: hangGuardMs }, () => {
        test('a phone turned from portrait to landscape redraws every cell at the fitted size', () =>
            withGame('chromium', server.url, { width: 390, height: 844, phone: true }, async ({ page }) => {
                await stackSomePieces(page);
                const oldCell = await cellOf(page);
                await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
                await assertDrawnAtNewSize(page, oldCell);
            }));

        // Chromium emulates a ratio by scaling its output, which resamples at
        // a fractional one even from the start; a whole one shows exactly.
        test('another device pixel ratio redraws every cell at its size', () =>
            withGame('chromium', server.url, { width: 800, height: 600 }, async ({ page }) => {
                await stackSomePieces(page);
                const oldCell = await cellOf(page);
                await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 2 });
                await assertDrawnAtNewSize(page, oldCell);
            }));
    });
}
