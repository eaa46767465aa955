// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and playing the game's page, on top of the harness: the score, the
// open box, the menus, a board that holds still, the fall times, a game
// dropped to its end, and a session that must end without console errors.
import assert from 'node:assert/strict';
import { cells, openGame, readBoard, sleep, waitFor } from './harness.mjs';

export const score = (page) => page.$eval('#lblFenShu', (label) => label.textContent);

// The open box as [title, text], or null.
export const dialog = (page) => page.evaluate(() => {
    const box = document.getElementById('box');
    if (!box.open) return null;
    return [document.getElementById('box-title').innerText, document.getElementById('box-text').innerText];
});

export const clickMenu = (page, id) => page.click(`#${id} .menu-title`);

export const blocks = async (page) => cells(await readBoard(page));

export async function assertBoardStill(page, ms) {
    const before = await readBoard(page);
    await sleep(ms);
    assert.deepEqual(await readBoard(page), before, `the board moved within ${ms} ms`);
}

export async function assertGameGoesOn(page, timeout = 2000) {
    const before = JSON.stringify(await readBoard(page));
    await waitFor(async () => JSON.stringify(await readBoard(page)) !== before,
        'the game did not go on', { timeout });
}

// Page times (s) at which the top of the blocks reached each new row.
export const fallTimes = (page, rows) => page.evaluate((rows) => new Promise((done) => {
    const canvas = document.getElementById('picPlay');
    const w = Math.floor(canvas.width / 12), h = Math.floor(canvas.height / 19);
    const context = canvas.getContext('2d');
    const top = () => {
        for (let y = 0; y < 19; ++y) {
            const line = context.getImageData(0, y * h + (h >> 1), canvas.width, 1).data;
            for (let x = 0; x < 12; ++x) {
                const i = (x * w + (w >> 1)) * 4;
                if (!(line[i] === 0 && line[i + 1] === 0 && line[i + 2] === 255)) return y;
            }
        }
        return -1;
    };
    const samples = [];
    let last = top();
    const tick = () => {
        const now = top();
        if (now !== last) {
            samples.push([performance.now() / 1000, now]);
            last = now;
        }
        if (samples.length > rows) done(samples);
        else requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
}), rows);

// Asks for a new game by press() after the game has ended, and waits for it:
// a fresh piece at the top and no score, in the same document, not a reload.
export async function startNewGame(page, press) {
    await page.evaluate(() => { window.beforeNewGame = true; });
    await press();
    // The game that ended may have scored nothing either: only a board that
    // holds a fresh piece alone is the new game's.
    const freshPiece = (cells) => cells.size > 0 && [...cells].every((cell) => {
        const [x, y] = cell.split(',').map(Number);
        return x >= 6 && x <= 8 && y <= 4;
    });
    await waitFor(async () => !(await page.$eval('#ended', (line) => line.checkVisibility())) &&
        (await score(page)) === '得分: 0' && freshPiece(await blocks(page)), 'no new game', { timeout: 15000 });
    assert.ok(await page.evaluate(() => window.beforeNewGame), 'the page was loaded anew for the new game');
}

export async function dropToGameOver(page) {
    const deadline = Date.now() + 120000;
    while ((await dialog(page)) === null) {
        assert.ok(Date.now() < deadline, 'the game did not end');
        for (let i = 0; i < 10; ++i) await page.keyboard.press('ArrowDown');
    }
}

// Opens the game, runs the body with the session and closes it; the page
// must have logged no error meanwhile.
export async function withGame(name, url, options, body) {
    const session = await openGame(name, url, options);
    try {
        await body(session);
        assert.deepEqual(session.errors, []);
    } finally {
        await session.close();
    }
}

// Records, from here on, the keydown and keyup events that reach the window
// after the page's own handlers, with whether the page prevented them.
export const recordKeys = (page) => page.evaluate(() => {
    window.recordedKeys = [];
    for (const type of ['keydown', 'keyup']) {
        window.addEventListener(type, (event) => window.recordedKeys.push(
            { type, key: event.key, prevented: event.defaultPrevented }));
    }
});
export const recordedKeys = (page) => page.evaluate(() => window.recordedKeys);

export const focusedId = (page) => page.evaluate(() => document.activeElement.id ||
    document.activeElement.textContent);

export async function pressAlt(page) {
    await page.keyboard.down('Alt');
    await page.keyboard.up('Alt');
}
