// SPDX-License-Identifier: GPL-3.0-or-later
// Phones and tablets, in Chromium's phone emulation with touch: the window
// fitted to the screen with the touch pad beside or below it, the pad and the
// well's gestures as arrow keys, menus and boxes by touch, a page that stays
// put; and a desktop browser that shows no pad.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { browsers, caption, hangGuardMs, readBoard, serve, sleep, waitFor } from './harness.mjs';
import {
    assertBoardStill, assertGameGoesOn, blocks, dialog, dropToGameOver, startNewGame, withGame,
} from './game.mjs';

const coordinates = (set) => [...set].map((cell) => cell.split(',').map(Number));
const leftmost = async (page) => Math.min(...coordinates(await blocks(page)).map(([x]) => x));
const lowest = async (page) => Math.max(...coordinates(await blocks(page)).map(([, y]) => y));
const normalised = (cells) => {
    const left = Math.min(...cells.map(([x]) => x)), top = Math.min(...cells.map(([, y]) => y));
    return cells.map(([x, y]) => `${x - left},${y - top}`).sort().join(' ');
};
const shapeOf = (set) => normalised(coordinates(set));
// The falling piece while it is near the top, apart from any landed blocks.
const topPieceOf = (cells) => new Set([...cells].filter((cell) => Number(cell.split(',')[1]) <= 9));
const topPiece = async (page) => topPieceOf(await blocks(page));
// A clockwise quarter turn, rows counted downwards.
const turnedShapeOf = (set) => normalised(coordinates(set).map(([x, y]) => [-y, x]));

const rectOf = (page, selector) => page.$eval(selector, (element) => {
    const { left, top, right, bottom, width, height } = element.getBoundingClientRect();
    return { left, top, right, bottom, width, height };
});
const centreOf = async (page, selector) => {
    const rect = await rectOf(page, selector);
    return [rect.left + rect.width / 2, rect.top + rect.height / 2];
};
const tap = async (page, selector) => page.touchscreen.tap(...(await centreOf(page, selector)));

// A finger drawn across the well from its middle by so many cells.
async function swipe(page, columns, rows) {
    const well = await rectOf(page, '#picPlay');
    const [x, y] = [well.left + well.width / 2, well.top + well.height / 3];
    const steps = 12;
    await page.touchscreen.touchStart(x, y);
    for (let step = 1; step <= steps; ++step) {
        await page.touchscreen.touchMove(x + (columns * well.width / 12) * step / steps,
            y + (rows * well.height / 19) * step / steps);
    }
    await page.touchscreen.touchEnd();
}

// Waits until the piece's leftmost column has changed, and gives it.
const columnAfter = (page, from) => waitFor(async () => {
    const now = await leftmost(page);
    return now !== from && now;
}, 'the piece did not move sideways');

let server;
before(async () => { server = await serve(); });
after(() => server.close());

// Phone emulation with touch is Chromium's only; Firefox's protocol has none.
if (browsers.includes('chromium')) {
    describe('chromium as a phone', { timeout: hangGuardMs }, () => {
        const phone = (width, height, body) =>
            withGame('chromium', server.url, { width, height, phone: true }, body);

        for (const [width, height] of [[390, 844], [844, 390], [360, 640], [768, 1024], [1024, 768]]) {
            test(`at ${width} × ${height} the whole window fits the screen, the pad beside or below it`, () =>
                phone(width, height, async ({ page }) => {
                    assert.match(await page.$eval('meta[name=viewport]', (meta) => meta.content),
                        /width=device-width/);
                    const screen = await page.evaluate(() => ({
                        width: window.innerWidth, height: window.innerHeight, scale: visualViewport.scale,
                        scrollWidth: document.documentElement.scrollWidth,
                        scrollHeight: document.documentElement.scrollHeight,
                    }));
                    assert.deepEqual([screen.width, screen.height, screen.scale], [width, height, 1]);
                    assert.ok(screen.scrollWidth <= width && screen.scrollHeight <= height,
                        `the page scrolls: ${screen.scrollWidth} × ${screen.scrollHeight}`);

                    const frame = await rectOf(page, '#frmTarnib');
                    const well = await rectOf(page, '#picPlay-frame');
                    const preview = await rectOf(page, '#picNext-frame');
                    const pad = await rectOf(page, '#touchPad');
                    for (const box of [frame, well, pad]) {
                        assert.ok(box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height,
                            `off the screen: ${JSON.stringify(box)}`);
                    }
                    // The preview, the score and the well scale as one.
                    const scale = well.width / 294;
                    for (const [box, size] of [[well, [294, 404]], [preview, [109, 101]]]) {
                        assert.ok(Math.abs(box.width - size[0] * scale) < 1 && Math.abs(box.height - size[1] * scale) < 1,
                            `${JSON.stringify(box)} at the scale ${scale}`);
                    }
                    assert.ok(Math.max(frame.width / width, frame.height / height) > 0.55,
                        `the window uses too little of the screen: ${JSON.stringify(frame)}`);
                    if (width > height) assert.ok(pad.left >= frame.right, 'the pad is not beside the window');
                    else assert.ok(pad.top >= frame.bottom, 'the pad is not below the window');
                }));
        }

        test('the pad has four buttons named for what they do', () =>
            phone(390, 844, async ({ page }) => {
                for (const [name, text] of [['左移', '←'], ['旋转', '↑'], ['右移', '→'], ['下移', '↓']]) {
                    const button = await page.$(`aria/${name}[role="button"]`);
                    assert.ok(button, `no button named ${name}`);
                    assert.equal(await button.evaluate((element) => element.textContent), text);
                    assert.ok(await button.evaluate((element) => element.checkVisibility()));
                }
            }));

        test('a tap on the pad moves the piece a column, and a held button repeats', () =>
            phone(390, 844, async ({ page }) => {
                const start = await leftmost(page);
                await tap(page, '#padLeft');
                assert.equal(await columnAfter(page, start), start - 1);
                await sleep(300);
                assert.equal(await leftmost(page), start - 1, 'one tap moved the piece more than once');

                // Held, the button repeats until the wall stops it.
                await page.touchscreen.touchStart(...(await centreOf(page, '#padRight')));
                await waitFor(async () => Math.max(...coordinates(await blocks(page)).map(([x]) => x)) === 12,
                    'holding → did not take the piece to the right wall');
                await page.touchscreen.touchEnd();
            }));

        test('↓ on the pad drops the piece, ↑ and a tap on the well turn it', () =>
            phone(390, 844, async ({ page }) => {
                // ↓ lowers the piece by more rows than the fall could
                // between two reads, timed by the page before the first and
                // after the last.
                const now = () => page.evaluate(() => performance.now());
                const from = { time: await now(), row: await lowest(page) };
                await waitFor(async () => {
                    await tap(page, '#padDown');
                    const reached = { row: await lowest(page), time: await now() };
                    return reached.row - from.row > Math.floor((reached.time - from.time) / 400) + 1;
                }, '↓ did not drop the piece faster than the fall', { timeout: 15000 });

                for (const [what, turn] of [['↑', () => tap(page, '#padUp')], ['a tap', () => tap(page, '#picPlay')]]) {
                    // A shape that a quarter turn maps to itself shows nothing:
                    // such a piece is dropped for the next.
                    await turnablePiece(page);
                    // The falling piece is what is not landed, however far it
                    // falls while a loaded machine delivers the turn.
                    const all = await blocks(page);
                    const piece = topPieceOf(all);
                    const landed = [...all].filter((cell) => !piece.has(cell));
                    const falling = async () => new Set([...(await blocks(page))].filter((cell) => !landed.includes(cell)));
                    const wanted = turnedShapeOf(piece);
                    await turn();
                    await waitFor(async () => shapeOf(await falling()) === wanted, `${what} did not turn the piece`);
                }
            }));

        test('swipes on the well move the piece a column or a row for every cell', () =>
            phone(390, 844, async ({ page }) => {
                const start = await leftmost(page);
                await swipe(page, -3.4, 0);
                await waitFor(async () => (await leftmost(page)) === start - 3,
                    `a swipe left over 3 cells did not move the piece 3 columns from ${start}`);
                await swipe(page, 2.5, 0);
                await waitFor(async () => (await leftmost(page)) === start - 1, 'the swipe right did not');
                const from = await lowest(page);
                await swipe(page, 0, 4.5);
                await waitFor(async () => (await lowest(page)) >= from + 4, 'the swipe down did not');
                assert.equal(await leftmost(page), start - 1, 'the swipe down moved the piece sideways');
            }));

        // A piece that a quarter turn changes, dropped to by the pad.
        const turnablePiece = async (page) => {
            let piece = await topPiece(page);
            while (piece.size === 0 || turnedShapeOf(piece) === shapeOf(piece)) {
                for (let i = 0; i < 20; ++i) await tap(page, '#padDown');
                piece = await waitFor(async () => {
                    const now = await topPiece(page);
                    return now.size > 0 && Math.min(...coordinates(now).map(([, y]) => y)) <= 3 && now;
                }, 'no new piece');
            }
            return piece;
        };

        test('a tap on the other menu holds the game throughout, and a tap that closes a menu does nothing else', () =>
            phone(390, 844, async ({ page }) => {
                const shown = (selector) => page.$eval(selector, (element) => element.checkVisibility());
                const piece = await turnablePiece(page);
                await tap(page, '#mnuFile .menu-title');
                const board = await readBoard(page);
                const finger = await page.touchscreen.touchStart(...(await centreOf(page, '#mnuHelp .menu-title')));
                await assertBoardStill(page, 800);
                await finger.end();
                assert.ok(await shown('#mnuTopic') && !(await shown('#mnuExit')), '帮助 did not take over from 文件');
                await assertBoardStill(page, 500);
                assert.deepEqual(await readBoard(page), board, 'the game ran while the menus passed');

                await tap(page, '#picPlay');
                assert.ok(!(await shown('#mnuTopic')), 'a tap on the well left the menu open');
                await assertGameGoesOn(page);
                assert.equal(shapeOf(await topPiece(page)), shapeOf(piece), 'the tap that closed the menu turned the piece');
                await tap(page, '#picPlay');
                await waitFor(async () => shapeOf(await topPiece(page)) === turnedShapeOf(piece),
                    'a tap on the well with no menu open did not turn the piece');
            }));

        test('each finger is its own: a button repeats while its finger stays, a second finger on the well does nothing', () =>
            phone(390, 844, async ({ page }) => {
                const piece = await turnablePiece(page);
                // The falling piece's own column, apart from the blocks below it.
                const pieceLeft = async () => Math.min(...coordinates(await topPiece(page)).map(([x]) => x));
                const start = await pieceLeft();
                const well = await rectOf(page, '#picPlay');
                const cell = well.width / 12;
                const [x, y] = [well.left + well.width / 2, well.top + well.height / 4];
                const swiping = await page.touchscreen.touchStart(x, y);
                const other = await page.touchscreen.touchStart(x - 2 * cell, y + 40);
                await other.end();
                const stealing = await page.touchscreen.touchStart(x - 2 * cell, y + 40);
                for (let step = 1; step <= 4; ++step) await stealing.move(x - 2 * cell - step * cell, y + 40);
                await stealing.end();
                for (let step = 1; step <= 4; ++step) await swiping.move(x + step * cell * 0.55, y);
                await swiping.end();
                await waitFor(async () => (await pieceLeft()) === start + 2,
                    `the first finger's swipe did not move the piece 2 columns from ${start}`);
                assert.equal(shapeOf(await topPiece(page)), shapeOf(piece), 'the second finger turned the piece');

                const rightmost = async () => Math.max(...coordinates(await topPiece(page)).map(([x]) => x));
                const first = await page.touchscreen.touchStart(...(await centreOf(page, '#padLeft')));
                const second = await page.touchscreen.touchStart(...(await centreOf(page, '#padRight')));
                await first.end();
                await waitFor(async () => (await rightmost()) === 12,
                    'lifting the first finger stopped the second one\'s repeat');
                await second.end();
            }));

        test('a fast swipe gives a step for every cell it covers', () =>
            phone(390, 844, async ({ page }) => {
                const well = await rectOf(page, '#picPlay');
                const [cellWidth, cellHeight] = [well.width / 12, well.height / 19];
                const fast = async (columns, rows) => {
                    const [x, y] = [well.left + well.width / 2, well.top + well.height / 5];
                    const finger = await page.touchscreen.touchStart(x, y);
                    await finger.move(x + columns * cellWidth / 2, y + rows * cellHeight / 2);
                    await finger.move(x + columns * cellWidth, y + rows * cellHeight);
                    await finger.end();
                };
                const start = await leftmost(page);
                await fast(-3.4, 0);
                await waitFor(async () => (await leftmost(page)) === start - 3,
                    `a fast swipe over 3.4 cells did not move the piece 3 columns from ${start}`);
                const from = await lowest(page);
                const began = Date.now();
                await fast(0, 6.3);
                const reached = await waitFor(async () => {
                    const now = await lowest(page);
                    return now >= from + 6 && now;
                }, 'a fast swipe over 6.3 rows did not drop the piece 6 rows');
                const gravity = Math.ceil((Date.now() - began) / 400) + 1;
                assert.ok(reached - from <= 6 + gravity, `the piece fell ${reached - from} rows`);
                assert.equal(await leftmost(page), start - 3, 'the swipe down moved the piece sideways');
            }));

        test('menus, the help box and the end of a game work by touch', () =>
            phone(390, 844, async ({ page }) => {
                const shown = (selector) => page.$eval(selector, (element) => element.checkVisibility());
                await tap(page, '#mnuFile .menu-title');
                assert.ok(await shown('#mnuExit'), 'a tap on 文件 did not open it');
                // From one open menu to the other with a tap.
                await tap(page, '#mnuHelp .menu-title');
                assert.ok(await shown('#mnuTopic'), 'a tap on 帮助 with 文件 open did not open 帮助');
                assert.ok(!(await shown('#mnuExit')));
                await tap(page, '#mnuTopic');
                const [title] = await waitFor(() => dialog(page), 'no help box');
                assert.equal(title, caption);
                await tap(page, '#box-ok');
                assert.equal(await dialog(page), null);
                await assertGameGoesOn(page);

                await tap(page, '#mnuFile .menu-title');
                await tap(page, '#mnuExit');
                await waitFor(() => shown('#ended'), 'no line says the game has ended');
                const line = await rectOf(page, '#newGame');
                assert.ok(line.bottom <= 844 && line.right <= 390, 'the new-game button is off the screen');
                await startNewGame(page, () => tap(page, '#newGame'));
            }));

        test('the end-of-game question answers by touch', () =>
            phone(844, 390, async ({ page }) => {
                await dropToGameOver(page);
                assert.deepEqual(await dialog(page), ['游戏结束', '您是否继续玩游戏？']);
                const yes = await rectOf(page, '#box-yes');
                assert.ok(yes.bottom <= 390 && yes.right <= 844, '是 is off the screen');
                await tap(page, '#box-yes');
                await waitFor(async () => (await dialog(page)) === null &&
                    (await page.$eval('#lblFenShu', (label) => label.textContent)) === '得分: 0' &&
                    (await blocks(page)).size > 0 && (await blocks(page)).size <= 5, 'no new game');
            }));

        // Headless Chromium performs no double-tap zoom, pull to reload or long
        // press of its own, so what it would consult is read instead.
        test('the page stays put: no double-tap zoom, pull to reload, selection or callout', () =>
            phone(390, 844, async ({ page }) => {
                const seen = await page.evaluate(() => {
                    const points = [[20, 5], [195, 300], [195, 830], [5, 420]];
                    const pad = document.getElementById('padLeft').getBoundingClientRect();
                    const well = document.getElementById('picPlay').getBoundingClientRect();
                    points.push([pad.left + 5, pad.top + 5], [well.left + 5, well.top + 5]);
                    const touchActions = points.map(([x, y]) => {
                        for (let at = document.elementFromPoint(x, y); at; at = at.parentElement) {
                            const value = getComputedStyle(at).touchAction;
                            if (value !== 'auto') return value;
                        }
                        return 'auto';
                    });
                    const longPress = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
                    document.getElementById('picPlay').dispatchEvent(longPress);
                    const root = getComputedStyle(document.documentElement);
                    const body = getComputedStyle(document.body);
                    return {
                        touchActions, overscroll: root.overscrollBehaviorY, select: body.userSelect,
                        calloutBlocked: longPress.defaultPrevented,
                    };
                });
                for (const value of seen.touchActions) {
                    assert.ok(['manipulation', 'none'].includes(value), `touch-action ${value}`);
                }
                assert.equal(seen.overscroll, 'none');
                assert.equal(seen.select, 'none');
                assert.ok(seen.calloutBlocked, 'a long press would open the callout');

                // A drag anywhere leaves the page where it is.
                await page.touchscreen.touchStart(30, 700);
                for (let i = 1; i <= 10; ++i) await page.touchscreen.touchMove(30 + i * 10, 700 - i * 40);
                await page.touchscreen.touchEnd();
                await sleep(300);
                assert.deepEqual(await page.evaluate(() => [window.scrollX, window.scrollY, visualViewport.scale]),
                    [0, 0, 1]);
            }));
    });
}

for (const name of browsers) {
    describe(name, { timeout: hangGuardMs }, () => {
        test('a desktop browser shows the window at its own size and no pad', () =>
            withGame(name, server.url, {}, async ({ page }) => {
                assert.ok(!(await page.$eval('#touchPad', (pad) => pad.checkVisibility())));
                const frame = await rectOf(page, '#frmTarnib');
                assert.deepEqual([frame.left, frame.top, frame.width], [0, 0, 632]);
                const well = await rectOf(page, '#picPlay');
                assert.deepEqual([well.left, well.top, well.width, well.height], [248, 21, 290, 400]);
            }));
    });
}
