// SPDX-License-Identifier: GPL-3.0-or-later
// The page before and as the game starts: blue panels from the first frame,
// one line when the module cannot load, a seed from the browser's generator,
// and texts and colours from the one place every host takes them from.
import assert from 'node:assert/strict';
import { readdir, readFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, describe, test } from 'node:test';
import { browsers, launch, readBoard, readScreen, serve, site, waitFor } from './harness.mjs';

const pageSources = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../hosts/web/page');

// The centres of both canvases on the screen, in device pixels.
const panelCentres = (page) => page.evaluate(() => ['picPlay', 'picNext'].map((id) => {
    const box = document.getElementById(id).getBoundingClientRect();
    return [Math.round((box.left + box.width / 2) * devicePixelRatio),
        Math.round((box.top + box.height / 2) * devicePixelRatio)];
}));

// What the game looks like at its first piece: the piece, its colour, and the
// preview's pixels, enough to tell one seed from another.
const firstGame = (page) => page.evaluate(() => {
    const canvas = document.getElementById('picNext');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let preview = 0;
    for (let i = 0; i < data.length; i += 4) {
        preview = (preview * 31 + data[i] * 7 + data[i + 1] * 3 + data[i + 2]) >>> 0;
    }
    return preview;
});

async function session(name, url, preload) {
    const opened = await launch(name);
    if (preload) await opened.page.evaluateOnNewDocument(preload);
    await opened.page.goto(url);
    return opened;
}

for (const name of browsers) {
    describe(name, { timeout: 120000 }, () => {
        test('both panels are blue from the first frame, before the module has started', async () => {
            const server = await serve(site, { override: { 'tarnib.wasm': { delayMs: 4000 } } });
            const { page, close } = await session(name, server.url);
            try {
                assert.equal(await page.evaluate(() => document.title), 'Tarnib1.12');
                const screen = await readScreen(page);
                for (const [x, y] of await panelCentres(page)) {
                    assert.deepEqual(screen.at(x, y), [0, 0, 255], `the screen at ${x}, ${y}`);
                }
            } finally {
                await close();
                await server.close();
            }
        });

        const failures = {
            'a missing tarnib.wasm': { override: { 'tarnib.wasm': null } },
            'a damaged tarnib.wasm': { override: { 'tarnib.wasm': { body: 'not a module' } } },
            'a missing tarnib.js': { override: { 'tarnib.js': null } },
            'a browser without WebAssembly': { preload: () => { delete globalThis.WebAssembly; } },
        };
        for (const [what, { override = {}, preload }] of Object.entries(failures)) {
            test(`${what} is said in one line where the board would be`, async () => {
                const server = await serve(site, { override });
                const { page, close } = await session(name, server.url, preload);
                try {
                    await waitFor(() => page.$eval('#loadFailed', (line) => line.checkVisibility()),
                        'no line says the game cannot load');
                    const shown = await page.evaluate(() => {
                        const line = document.getElementById('loadFailed');
                        const range = document.createRange();
                        range.selectNodeContents(line);
                        const well = document.getElementById('picPlay-frame').getBoundingClientRect();
                        const box = line.getBoundingClientRect();
                        return {
                            lines: new Set([...range.getClientRects()].map((rect) => Math.round(rect.top))).size,
                            text: line.textContent,
                            inWell: box.top > well.top && box.bottom < well.bottom,
                            board: document.getElementById('picPlay').checkVisibility(),
                        };
                    });
                    assert.equal(shown.lines, 1, shown.text);
                    assert.ok(shown.inWell);
                    assert.equal(shown.board, false, 'a board that never moves is shown');
                } finally {
                    await close();
                    await server.close();
                }
            });
        }

        test('the seed comes from crypto.getRandomValues', async () => {
            const server = await serve();
            // The same random bytes must give the same game, whenever it starts.
            const fixed = (fill) => `{
                const original = crypto.getRandomValues.bind(crypto);
                window.randomCalls = 0;
                crypto.getRandomValues = (array) => {
                    ++window.randomCalls;
                    new Uint8Array(array.buffer, array.byteOffset, array.byteLength).fill(${fill});
                    return array;
                };
                window.originalRandom = original;
            }`;
            const games = [];
            try {
                for (const fill of [7, 7, 200]) {
                    const { page, close } = await session(name, server.url, fixed(fill));
                    try {
                        await waitFor(async () => (await readBoard(page)).flat().some((code) => code > 0),
                            'no piece appeared');
                        assert.ok(await page.evaluate(() => window.randomCalls) > 0);
                        games.push(await firstGame(page));
                    } finally {
                        await close();
                    }
                }
            } finally {
                await server.close();
            }
            assert.equal(games[0], games[1], 'the same seed gave another game');
            assert.notEqual(games[0], games[2], 'another seed gave the same game');
        });
    });
}

test('the page\'s sources repeat none of the texts and colours it shows', async () => {
    const server = await serve();
    const { page, close } = await launch(browsers[0]);
    let shown;
    try {
        await page.goto(server.url);
        shown = await page.evaluate(() => {
            const texts = [document.title];
            for (const element of document.querySelectorAll('.menu-title, .menu-popup button, .box-buttons button')) {
                texts.push(element.textContent);
            }
            for (const element of document.querySelectorAll('[aria-label], [aria-description]')) {
                texts.push(element.getAttribute('aria-label'), element.getAttribute('aria-description'));
            }
            const [r, g, b] = getComputedStyle(document.getElementById('picPlay'))
                .backgroundColor.match(/\d+/g).map(Number);
            return { texts: texts.filter(Boolean), color: '#' + [r, g, b].map((v) => v.toString(16).padStart(2, '0')).join('') };
        });
    } finally {
        await close();
        await server.close();
    }
    assert.ok(shown.texts.includes('文件(F)') && shown.texts.includes('是(Y)') && shown.texts.includes('游戏区'),
        shown.texts.join(' '));
    assert.equal(shown.color, '#0000ff');
    // A caption's words before its access key, as a copy would hold them.
    const words = shown.texts.map((text) => text.replace(/\(.\)$/, ''));
    for (const file of await readdir(pageSources)) {
        const source = (await readFile(path.join(pageSources, file), 'utf8')).toLowerCase();
        for (const text of [...words, shown.color, '#00f;', 'rgb(0, 0, 255)']) {
            assert.ok(!source.includes(text.toLowerCase()), `${file} holds its own copy of ${text}`);
        }
    }
});
