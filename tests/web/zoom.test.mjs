// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop zoomed in: a window that no longer fits the viewport scales down
// to fit, the well's last row included, since the arrows that would scroll
// to it are the game's; one that fits keeps its exact pixels. Either way the
// canvases reach the screen pixel for pixel.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { browsers, hangGuardMs, serve } from './harness.mjs';
import { assertGameGoesOn, withGame } from './game.mjs';
import { assertShownExactly } from './shown.mjs';

let server;
before(async () => { server = await serve(); });
after(() => server.close());

// The window's rectangle and the well's, in CSS pixels of the viewport.
const placed = (page) => page.evaluate(() => {
    const rect = (id) => {
        const { left, top, right, bottom, width, height } = document.getElementById(id).getBoundingClientRect();
        return { left, top, right, bottom, width, height };
    };
    return { frame: rect('frmTarnib'), well: rect('picPlay'), viewport: [innerWidth, innerHeight] };
});

// A zoom is, to the page, a viewport of fewer CSS pixels at a higher ratio:
// a viewport of 1000 × 640 device-independent pixels at 150 %, where the
// window is too tall, 1000 × 800 at 200 %, where it is too wide and tall
// too, and 1000 × 800 at 100 %, where it fits.
const zooms = [[1.5, 1000, 640], [2, 1000, 800], [1, 1000, 800]];
const launched = (scale, width, height) =>
    ({ scale, width: Math.round(width / scale), height: Math.round(height / scale) });

for (const name of browsers) {
    describe(name, { timeout: hangGuardMs }, () => {
        for (const [scale, width, height] of zooms) {
            test(`at ${scale * 100} % in a ${width} × ${height} window the whole well is in view`, () =>
                withGame(name, server.url, launched(scale, width, height), async ({ page }) => {
                    const { frame, well, viewport: [vw, vh] } = await placed(page);
                    assert.ok(well.left >= 0 && well.top >= 0 && well.right <= vw + 0.5 && well.bottom <= vh + 0.5,
                        `the well ${JSON.stringify(well)} in a viewport of ${vw} × ${vh}`);
                    assert.ok(frame.right <= vw + 0.5, `the window ${JSON.stringify(frame)} is wider than ${vw}`);
                    if (scale === 1) assert.deepEqual([well.width, well.height], [290, 400]);
                    await assertShownExactly(page);
                    await assertGameGoesOn(page);
                }));
        }
    });
}
