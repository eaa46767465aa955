// SPDX-License-Identifier: GPL-3.0-or-later
// The first key of a visit shows as quickly as every later one: the sound,
// whose start takes tens of milliseconds, starts only once the game has
// drawn what the key did, not before the key reaches the game.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { browsers, hangGuardMs, serve, waitFor } from './harness.mjs';
import { withGame } from './game.mjs';

let server;
before(async () => { server = await serve(); });
after(() => server.close());

// Notes, at each start of a sound context, whether the well already shows
// something other than what it showed at the first key-down.
function watchSoundStart() {
    const well = document.getElementById('picPlay');
    const pixels = () => well.getContext('2d').getImageData(0, 0, well.width, well.height).data.join();
    window.soundStarts = [];
    for (const type of ['keydown', 'pointerdown']) {
        addEventListener(type, () => {
            window.atFirstKey ??= pixels();
        }, { capture: true });
    }
    const Original = window.AudioContext;
    window.AudioContext = class extends Original {
        constructor(...args) {
            super(...args);
            window.soundStarts.push(window.atFirstKey !== undefined && pixels() !== window.atFirstKey);
        }
    };
}

async function assertShownBeforeSound(page, press) {
    await page.evaluate(watchSoundStart);
    await press();
    const starts = await waitFor(() => page.evaluate(() => window.soundStarts.length > 0 && window.soundStarts),
        'the sound never started');
    assert.deepEqual(starts, [true], 'the sound started before the first input had shown');
}

for (const name of browsers) {
    describe(name, { timeout: hangGuardMs }, () => {
        test('the first key moves the piece before the sound starts', () =>
            withGame(name, server.url, {}, ({ page }) =>
                assertShownBeforeSound(page, () => page.keyboard.press('ArrowLeft'))));
    });
}

// Phone emulation is Chromium's only.
if (browsers.includes('chromium')) {
    describe('chromium as a phone', { timeout: hangGuardMs }, () => {
        test('the first tap on the pad moves the piece before the sound starts', () =>
            withGame('chromium', server.url, { width: 390, height: 844, phone: true }, ({ page }) =>
                assertShownBeforeSound(page, () => page.tap('#padLeft'))));
    });
}
