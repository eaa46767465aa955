// SPDX-License-Identifier: GPL-3.0-or-later
// Each canvas reaches the screen pixel for pixel: what the screenshot shows
// where a canvas stands is exactly what the canvas holds, at every device
// pixel ratio and in a phone's fitted window. A canvas that the browser
// resamples by even one pixel shows shifted or doubled frame lines.
import { after, before, describe, test } from 'node:test';
import { browsers, hangGuardMs, serve } from './harness.mjs';
import { clickMenu, withGame } from './game.mjs';
import { assertShownExactly } from './shown.mjs';

let server;
before(async () => { server = await serve(); });
after(() => server.close());

for (const name of browsers) {
    describe(name, { timeout: hangGuardMs }, () => {
        for (const scale of [1, 1.25, 1.5, 1.75, 2, 3]) {
            // A screenshot at ratio 3 takes Firefox longer than a fall step,
            // so the game is ended first: the board then stands for good.
            test(`the canvases are shown pixel for pixel at ratio ${scale}`, () =>
                withGame(name, server.url, { scale }, async ({ page }) => {
                    await clickMenu(page, 'mnuFile');
                    await page.click('#mnuExit');
                    await assertShownExactly(page);
                }));
        }
    });
}

// Phone emulation is Chromium's only.
if (browsers.includes('chromium')) {
    describe('chromium as a phone', { timeout: hangGuardMs }, () => {
        for (const [width, height] of [[390, 844], [844, 390], [360, 640]]) {
            test(`the fitted window's canvases are shown pixel for pixel at ${width} × ${height}`, () =>
                withGame('chromium', server.url, { width, height, phone: true },
                    ({ page }) => assertShownExactly(page)));
        }
    });
}
