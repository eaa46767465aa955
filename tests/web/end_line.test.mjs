// SPDX-License-Identifier: GPL-3.0-or-later
// The end line: once a game has ended, by 否 or by 退出, the keyboard is on
// its button, Tab and Shift+Tab reach it beside the panels, and Enter or
// Space start a new game. On every phone size its button and text keep a
// finger's size, however small the fitted window.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { browsers, hangGuardMs, serve, waitFor } from './harness.mjs';
import { dialog, dropToGameOver, focusedId, startNewGame, withGame } from './game.mjs';

let server;
before(async () => { server = await serve(); });
after(() => server.close());

const endedShown = (page) => waitFor(() => page.$eval('#ended', (line) => line.checkVisibility()),
    'no line says the game has ended');

// Each ending by the keys alone, with the key that then starts a game.
const endings = {
    '退出 chosen in its menu': {
        end: async (page) => {
            await page.keyboard.down('Alt');
            await page.keyboard.press('f');
            await page.keyboard.up('Alt');
            await page.keyboard.press('Enter');
        },
        start: 'Enter',
    },
    '否 at the end of a game': {
        end: async (page) => {
            await dropToGameOver(page);
            assert.ok(await dialog(page));
            await page.keyboard.press('n');
        },
        start: ' ',
    },
};

for (const name of browsers) {
    describe(name, { timeout: hangGuardMs }, () => {
        for (const [ending, { end, start }] of Object.entries(endings)) {
            test(`after ${ending} the keyboard reaches 开始新游戏 and ${start === ' ' ? 'Space' : start} starts a game`, () =>
                withGame(name, server.url, {}, async ({ page }) => {
                    await end(page);
                    await endedShown(page);
                    await waitFor(async () => (await focusedId(page)) === 'newGame', 'the focus is not on 开始新游戏');
                    const stops = [];
                    for (let i = 0; i < 3; ++i) {
                        await page.keyboard.press('Tab');
                        stops.push(await focusedId(page));
                    }
                    assert.deepEqual(stops, ['picPlay', 'picNext', 'newGame']);
                    await page.keyboard.down('Shift');
                    await page.keyboard.press('Tab');
                    await page.keyboard.up('Shift');
                    assert.equal(await focusedId(page), 'picNext');
                    await page.keyboard.press('Tab');
                    await startNewGame(page, () => page.keyboard.press(start));
                    assert.equal(await focusedId(page), 'picPlay');
                }));
        }
    });
}

// Phone emulation is Chromium's only.
if (browsers.includes('chromium')) {
    describe('chromium as a phone', { timeout: hangGuardMs }, () => {
        for (const [width, height] of [[320, 568], [360, 640], [390, 844], [844, 390], [568, 320]]) {
            test(`the end line's button takes a finger and its text reads at ${width} × ${height}`, () =>
                withGame('chromium', server.url, { width, height, phone: true }, async ({ page }) => {
                    await page.tap('#mnuFile .menu-title');
                    await page.tap('#mnuExit');
                    await endedShown(page);
                    // Sizes in CSS pixels of the viewport, the window's scale included.
                    const button = await page.$eval('#newGame', (element) => {
                        const rect = element.getBoundingClientRect();
                        const scale = rect.width / element.offsetWidth;
                        const inside = (r) => r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight;
                        return {
                            width: rect.width, height: rect.height, inside: inside(rect),
                            text: parseFloat(getComputedStyle(element).fontSize) * scale,
                            line: parseFloat(getComputedStyle(element.parentElement).fontSize) * scale,
                        };
                    });
                    assert.ok(button.width >= 44 && button.height >= 44, JSON.stringify(button));
                    assert.ok(button.text >= 12 && button.line >= 12, JSON.stringify(button));
                    assert.ok(button.inside, JSON.stringify(button));
                }));
        }
    });
}
