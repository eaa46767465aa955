// SPDX-License-Identifier: GPL-3.0-or-later
// The game in each browser: the fall, the keys, the menus and the boxes, the
// end of a game and the cell geometry, read back from the well's canvas.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { browsers, caption, cells, hangGuardMs, readBoard, serve, waitFor } from './harness.mjs';
import {
    assertBoardStill, assertGameGoesOn, blocks, clickMenu, dialog, dropToGameOver, fallTimes,
    score, startNewGame, withGame,
} from './game.mjs';

const shifted = (set, dx, dy) =>
    new Set([...set].map((cell) => cell.split(',').map(Number)).map(([x, y]) => `${x + dx},${y + dy}`));
const coordinates = (set) => [...set].map((cell) => cell.split(',').map(Number));
const sameSet = (a, b) => a.size === b.size && [...a].every((cell) => b.has(cell));

let server;
before(async () => { server = await serve(); });
after(() => server.close());

for (const name of browsers) {
    describe(name, { timeout: hangGuardMs }, () => {
        const play = (options, body) => withGame(name, server.url, options, body);

        test('the first piece appears at the top middle and falls a row every 0.4 s', () =>
            play({}, async ({ page }) => {
                assert.equal(await page.title(), caption);
                assert.equal(await score(page), '得分: 0');
                const first = coordinates(await blocks(page));
                assert.ok(first.every(([x]) => x >= 6 && x <= 8), String(first));
                assert.ok(Math.min(...first.map(([, y]) => y)) <= 3, String(first));

                const samples = await fallTimes(page, 5);
                const rows = samples.map(([, row]) => row);
                assert.deepEqual(rows, rows.map((_, i) => rows[0] + i));
                const interval = (samples.at(-1)[0] - samples[0][0]) / (samples.length - 1);
                assert.ok(Math.abs(interval - 0.4) < 0.05, `a row every ${interval} s`);
            }));

        test('the arrow keys move, turn and drop the piece', () =>
            play({}, async ({ page }) => {
                // The piece may fall a row or two between reading it and the key.
                const after = async (before, key) => {
                    await page.keyboard.press(key);
                    return waitFor(async () => {
                        const now = await blocks(page);
                        return !sameSet(now, before) && now;
                    }, `${key} did not change the piece`);
                };
                const expectOneOf = (actual, wanted, what) =>
                    assert.ok(wanted.some((set) => sameSet(set, actual)), `${what}: ${[...actual]}`);
                let piece = await blocks(page);
                let moved = await after(piece, 'ArrowLeft');
                expectOneOf(moved, [0, 1, 2].map((dy) => shifted(piece, -1, dy)), 'left');
                piece = moved;
                moved = await after(piece, 'ArrowRight');
                expectOneOf(moved, [0, 1, 2].map((dy) => shifted(piece, 1, dy)), 'right');

                // A fresh piece's box has its top row filled, so box column c,
                // row r is known; a clockwise quarter turn takes it to column
                // 2 - r, row c.
                piece = moved;
                const top = Math.min(...coordinates(piece).map(([, y]) => y));
                const turned = new Set(coordinates(piece).map(([x, y]) => `${6 + 2 - (y - top)},${top + x - 6}`));
                if (!sameSet(turned, piece)) {
                    moved = await after(piece, 'ArrowUp');
                    expectOneOf(moved, [0, 1, 2].map((dy) => shifted(turned, 0, dy)), 'turn');
                }

                // Down lowers the piece faster than the fall can: between two
                // reads of the board, timed by the page before the first and
                // after the second, by more rows than the fall steps of 0.4 s
                // between them could. A landed piece starts the count anew.
                const topRow = (board) => Math.min(...coordinates(cells(board)).map(([, y]) => y));
                const now = () => page.evaluate(() => performance.now());
                let start = { time: await now(), top: topRow(await readBoard(page)) };
                await waitFor(async () => {
                    await page.keyboard.press('ArrowDown');
                    const reached = { top: topRow(await readBoard(page)), time: await now() };
                    if (reached.top < start.top) {
                        start = reached;
                        return false;
                    }
                    return reached.top - start.top > Math.floor((reached.time - start.time) / 400) + 1;
                }, 'Down did not lower the piece faster than the fall', { timeout: 15000 });
            }));

        test('the menus, the help box and a hidden tab hold the game', () =>
            play({}, async ({ browser, page }) => {
                await page.keyboard.down('Alt');
                await page.keyboard.press('h');
                await page.keyboard.up('Alt');
                assert.ok(await page.$eval('#mnuTopic', (item) => item.checkVisibility()));
                await assertBoardStill(page, 1000);
                await page.keyboard.press('Enter');
                const [title, text] = await waitFor(() => dialog(page), 'no help box');
                assert.equal(title, caption);
                assert.ok(text.startsWith('键盘控制方法：\n1.左右光标键控制方块左右移动；'), text);
                await assertBoardStill(page, 1200);
                await page.click('#box-ok');
                assert.equal(await dialog(page), null);
                await assertGameGoesOn(page);

                await clickMenu(page, 'mnuFile');
                await assertBoardStill(page, 1000);
                await page.keyboard.press('Escape');
                await assertGameGoesOn(page);

                // A hidden tab's timers still run, a second apart; held, nothing moves.
                const window = await page.windowId();
                await browser.setWindowBounds(window, { windowState: 'minimized' });
                await waitFor(() => page.evaluate(() => document.hidden), 'the tab was not hidden');
                await assertBoardStill(page, 2500);
                await browser.setWindowBounds(window, { windowState: 'normal' });
                await waitFor(() => page.evaluate(() => !document.hidden), 'the tab stayed hidden');
                await assertGameGoesOn(page);
            }));

        test('a game dropped to its end asks, and Yes starts afresh', () =>
            play({}, async ({ page }) => {
                await dropToGameOver(page);
                assert.deepEqual(await dialog(page), ['游戏结束', '您是否继续玩游戏？']);
                await page.click('#box-yes');
                await waitFor(async () => (await score(page)) === '得分: 0', 'the score was not reset');
                const piece = coordinates(await waitFor(async () => {
                    const now = await blocks(page);
                    return now.size > 0 && now;
                }, 'no new piece'));
                assert.ok(piece.every(([x, y]) => x >= 6 && x <= 8 && y <= 4), String(piece));
            }));

        const endings = {
            'answer No': async (page) => {
                await dropToGameOver(page);
                await page.click('#box-no');
            },
            '退出': async (page) => {
                await clickMenu(page, 'mnuFile');
                await page.click('#mnuExit');
            },
        };
        // Firefox itself quits at Ctrl+Q.
        if (name === 'chromium') {
            endings['Ctrl+Q, the shortcut of 退出,'] = async (page) => {
                await page.keyboard.down('Control');
                await page.keyboard.press('q');
                await page.keyboard.up('Control');
            };
        }
        for (const [ending, end] of Object.entries(endings)) {
            test(`${ending} ends the game and a new one can start`, () =>
                play({}, async ({ page }) => {
                    await end(page);
                    await waitFor(() => page.$eval('#ended', (line) => line.checkVisibility()),
                        'no line says the game has ended');
                    assert.ok((await blocks(page)).size > 0);
                    await assertBoardStill(page, 1000);
                    await startNewGame(page, () => page.click('#newGame'));
                    await assertGameGoesOn(page);
                    // The new game is a whole one: it ends and starts again as the first did.
                    await end(page);
                    await waitFor(() => page.$eval('#ended', (line) => line.checkVisibility()),
                        'the second game did not end');
                    await startNewGame(page, () => page.click('#newGame'));
                }));
        }

        for (const [scale, cell] of [[1, [24, 21]], [2, [48, 42]], [1.5, [36, 31]]]) {
            test(`cells are device pixels with one-pixel frames at scale ${scale}`, () =>
                play({ scale }, async ({ page }) => {
                    const board = await readBoard(page);
                    const frame = await page.evaluate((board) => {
                        const canvas = document.getElementById('picPlay');
                        const w = Math.floor(canvas.width / 12), h = Math.floor(canvas.height / 19);
                        const y = board.findIndex((row) => row.some((code) => code > 0));
                        const left = board[y].findIndex((code) => code > 0) * w, top = y * h;
                        const at = (x, y) => [...canvas.getContext('2d').getImageData(x, y, 1, 1).data.slice(0, 3)];
                        return {
                            cell: [w, h], size: [canvas.width, canvas.height],
                            corner: at(left, top), inside: at(left + 1, top + 1), farCorner: at(left + w - 1, top + h - 1),
                        };
                    }, board);
                    assert.deepEqual(frame.size, [Math.round(290 * scale), Math.round(400 * scale)]);
                    assert.deepEqual(frame.cell, cell);
                    assert.deepEqual(frame.corner, [0, 0, 0]);
                    assert.deepEqual(frame.farCorner, [0, 0, 0]);
                    assert.ok([[255, 0, 255], [255, 255, 0], [0, 255, 0]].some((c) => c.join() === frame.inside.join()),
                        String(frame.inside));
                }));
        }
    });
}
