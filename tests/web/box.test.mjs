// SPDX-License-Identifier: GPL-3.0-or-later
// The end-of-game question answers by 是(Y) and 否(N) alone, and the key that
// answers goes no further; Tab moves the focus between the panels only.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { browsers, hangGuardMs, serve, sleep, waitFor } from './harness.mjs';
import {
    assertGameGoesOn, blocks, dialog, dropToGameOver, focusedId, recordKeys, recordedKeys, score,
    withGame,
} from './game.mjs';

let server;
before(async () => { server = await serve(); });
after(() => server.close());

const endedShown = (page) => page.$eval('#ended', (line) => line.checkVisibility());

async function assertNewGame(page) {
    await waitFor(async () => (await score(page)) === '得分: 0' && (await blocks(page)).size > 0,
        'Yes started no new game');
    assert.equal(await endedShown(page), false);
}

// Keys that reached the window after the box had them, the box's own
// Escapes and Tabs aside.
const leaked = async (page) => (await recordedKeys(page)).filter((event) => event.type === 'keydown');

for (const name of browsers) {
    describe(name, { timeout: hangGuardMs }, () => {
        const play = (body) => withGame(name, server.url, {}, body);

        test('Escape does not answer, Tab keeps to the buttons, Return takes the focused one', () =>
            play(async ({ page }) => {
                await dropToGameOver(page);
                await recordKeys(page);
                for (let i = 0; i < 2; ++i) {
                    await page.keyboard.press('Escape');
                    await sleep(200);
                }
                assert.deepEqual(await dialog(page), ['游戏结束', '您是否继续玩游戏？']);
                assert.equal(await focusedId(page), 'box-yes');
                const order = [];
                for (const key of ['Tab', 'Tab', 'Tab']) {
                    await page.keyboard.press(key);
                    order.push(await focusedId(page));
                }
                await page.keyboard.down('Shift');
                await page.keyboard.press('Tab');
                await page.keyboard.up('Shift');
                order.push(await focusedId(page));
                assert.deepEqual(order, ['box-no', 'box-yes', 'box-no', 'box-yes']);
                await page.keyboard.press('Tab');
                await page.keyboard.press('Enter');
                await waitFor(() => endedShown(page), 'Return on 否 did not answer No');
                assert.deepEqual(await leaked(page), []);
            }));

        test('the letters Y and N answer, and the key goes no further', () =>
            play(async ({ page }) => {
                await dropToGameOver(page);
                await recordKeys(page);
                await page.keyboard.press('y');
                await assertNewGame(page);
                assert.deepEqual(await leaked(page), []);

                await dropToGameOver(page);
                await recordKeys(page);
                await page.keyboard.press('n');
                await waitFor(() => endedShown(page), 'N did not answer No');
                assert.deepEqual(await leaked(page), []);
            }));

        test('Return answers Yes while 是 has the focus', () =>
            play(async ({ page }) => {
                await dropToGameOver(page);
                await page.keyboard.press('Enter');
                await assertNewGame(page);
            }));

        test('Tab and Shift+Tab move the focus between the two panels only', () =>
            play(async ({ page }) => {
                const order = [await focusedId(page)];
                for (const shift of [false, false, false, true, true]) {
                    if (shift) await page.keyboard.down('Shift');
                    await page.keyboard.press('Tab');
                    if (shift) await page.keyboard.up('Shift');
                    order.push(await focusedId(page));
                }
                assert.deepEqual(order, ['picPlay', 'picNext', 'picPlay', 'picNext', 'picPlay', 'picNext']);
                // The keys still reach the game.
                const before = await blocks(page);
                await page.keyboard.press('ArrowLeft');
                await waitFor(async () => {
                    const now = [...(await blocks(page))].map((cell) => Number(cell.split(',')[0]));
                    return Math.min(...now) < Math.min(...[...before].map((c) => Number(c.split(',')[0])));
                }, 'Left did not move the piece after the Tabs');
                await assertGameGoesOn(page);
            }));
    });
}
