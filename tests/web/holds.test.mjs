// SPDX-License-Identifier: GPL-3.0-or-later
// Holds pass from a menu to what it opens with no gap, and the menu bar's
// keyboard mode (Alt alone or F10, arrows, Escape, F1) as on the desktop.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { browsers, hangGuardMs, readBoard, serve, sleep, waitFor } from './harness.mjs';
import {
    assertBoardStill, assertGameGoesOn, blocks, clickMenu, dialog, focusedId, pressAlt, recordKeys,
    recordedKeys, withGame,
} from './game.mjs';

let server;
before(async () => { server = await serve(); });
after(() => server.close());

// Opens a menu, holds it a second, then does what passes the hold on; the
// board must stand as it stood when the menu opened.
const passes = {
    'the help menu to its box': async (page) => {
        await page.keyboard.down('Alt');
        await page.keyboard.press('h');
        await page.keyboard.up('Alt');
        const board = await readBoard(page);
        await sleep(1000);
        await page.keyboard.press('Enter');
        await waitFor(() => dialog(page), 'no help box');
        return board;
    },
    'the file menu to the exit': async (page) => {
        await clickMenu(page, 'mnuFile');
        const board = await readBoard(page);
        await sleep(1000);
        await page.click('#mnuExit');
        return board;
    },
    'a menu to the next and back by the arrows': async (page) => {
        await page.keyboard.down('Alt');
        await page.keyboard.press('f');
        await page.keyboard.up('Alt');
        const board = await readBoard(page);
        for (const key of ['ArrowRight', 'ArrowLeft', 'ArrowRight']) {
            await sleep(500);
            await page.keyboard.press(key);
        }
        return board;
    },
};

for (const name of browsers) {
    describe(name, { timeout: hangGuardMs }, () => {
        const play = (body) => withGame(name, server.url, {}, body);

        for (const [what, pass] of Object.entries(passes)) {
            test(`the hold passes from ${what} without a gap`, () => play(async ({ page }) => {
                const board = await pass(page);
                await sleep(600);
                assert.deepEqual(await readBoard(page), board, 'the game ran between the holds');
            }));
        }

        test('Alt alone highlights 文件, the arrows walk the menus, the game holds and Escape leaves', () =>
            play(async ({ page }) => {
                await recordKeys(page);
                await pressAlt(page);
                assert.equal(await focusedId(page), '文件(F)');
                await assertBoardStill(page, 1000);
                await page.keyboard.press('ArrowRight');
                assert.equal(await focusedId(page), '帮助(H)');
                await page.keyboard.press('ArrowRight');
                assert.equal(await focusedId(page), '文件(F)');
                await page.keyboard.press('ArrowDown');
                assert.ok(await page.$eval('#mnuExit', (item) => item.checkVisibility()));
                await page.keyboard.press('Tab');
                assert.equal(await focusedId(page), 'mnuExit', 'Tab took the focus out of the menu');
                await assertBoardStill(page, 600);
                await page.keyboard.press('Escape');
                await assertGameGoesOn(page);

                await pressAlt(page);
                await assertBoardStill(page, 600);
                await page.keyboard.press('Escape');
                await assertGameGoesOn(page);
                // Firefox shows its own menu bar at an Alt it is let have.
                const alts = (await recordedKeys(page)).filter((event) => event.key === 'Alt');
                assert.equal(alts.length, 4);
                assert.ok(alts.every((event) => event.prevented), JSON.stringify(alts));
            }));

        // F10 enters the mode as on the desktop, and each way out gives
        // the game back its keys.
        const f10Endings = {
            'F10 again': (page) => page.keyboard.press('F10'),
            'Escape': (page) => page.keyboard.press('Escape'),
            'F10 from the open menu': async (page) => {
                await page.keyboard.press('ArrowDown');
                assert.ok(await page.$eval('#mnuTopic', (item) => item.checkVisibility()));
                await page.keyboard.press('F10');
            },
            '操作提示 chosen by the keys, its box closed': async (page) => {
                await page.keyboard.press('Enter');
                await page.keyboard.press('Enter');
                await waitFor(() => dialog(page), 'Enter on 操作提示 opened no help box');
                await page.keyboard.press('Escape');
            },
        };
        for (const [ending, leave] of Object.entries(f10Endings)) {
            test(`F10 hands the keys to the menu bar, the game holds, and ${ending} gives them back`, () =>
                play(async ({ page }) => {
                    await recordKeys(page);
                    await page.keyboard.press('F10');
                    assert.equal(await focusedId(page), '文件(F)');
                    await page.keyboard.press('ArrowRight');
                    assert.equal(await focusedId(page), '帮助(H)');
                    await assertBoardStill(page, 600);
                    await leave(page);
                    assert.equal(await page.$('.menu-title.highlighted'), null);
                    await assertGameGoesOn(page);
                    const start = Math.min(...[...(await blocks(page))].map((cell) => Number(cell.split(',')[0])));
                    await waitFor(async () => {
                        await page.keyboard.press('ArrowLeft');
                        return Math.min(...[...(await blocks(page))].map((cell) => Number(cell.split(',')[0]))) < start;
                    }, 'Left did not reach the game after the mode ended');
                    // Firefox shows its own menu bar at an F10 it is let have.
                    const f10 = (await recordedKeys(page)).filter((e) => e.key === 'F10' && e.type === 'keydown');
                    assert.ok(f10.length >= 1 && f10.every((event) => event.prevented), JSON.stringify(f10));
                }));
        }

        test('every key reaches the game through the logic: Alt+Left moves the piece, F1 never reaches the latch', () =>
            play(async ({ page }) => {
                const columns = async () => [...(await blocks(page))].map((cell) => Number(cell.split(',')[0]));
                const leftmost = async () => Math.min(...(await columns()));
                const start = await leftmost();
                await page.keyboard.down('Alt');
                await page.keyboard.press('ArrowLeft');
                await page.keyboard.up('Alt');
                await waitFor(async () => (await leftmost()) === start - 1, 'Alt+Left did not move the piece');
                assert.equal(await page.$('.menu-title.highlighted'), null, 'Alt with Left highlighted the menu bar');

                // Against the wall Left pauses the game; Right and F1 come
                // in that pause and reach the game in order at its next
                // processing. Had F1 reached the latch, it would stand
                // there in place of Right.
                await waitFor(async () => {
                    await page.keyboard.press('ArrowLeft');
                    return (await leftmost()) === 1;
                }, 'the piece never reached the left wall');
                await page.keyboard.press('ArrowLeft');
                await page.keyboard.press('ArrowRight');
                await page.keyboard.press('F1');
                await waitFor(() => dialog(page), 'F1 opened no help box');
                await page.keyboard.press('Escape');
                await waitFor(async () => (await leftmost()) === 2, 'F1 took the place of Right in the latch');
            }));

        test('F1 opens 操作提示 in place of the browser\'s help, also from the menu bar', () =>
            play(async ({ page }) => {
                await recordKeys(page);
                for (const start of [async () => {}, () => pressAlt(page)]) {
                    await start();
                    await page.keyboard.press('F1');
                    const [, text] = await waitFor(() => dialog(page), 'F1 opened no help box');
                    assert.ok(text.startsWith('键盘控制方法：'), text);
                    await assertBoardStill(page, 600);
                    await page.keyboard.press('Escape');
                    assert.equal(await dialog(page), null);
                    await assertGameGoesOn(page);
                }
                const f1 = (await recordedKeys(page)).filter((e) => e.key === 'F1' && e.type === 'keydown');
                assert.equal(f1.length, 2);
                assert.ok(f1.every((event) => event.prevented));
            }));
    });
}
