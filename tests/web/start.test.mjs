// SPDX-License-Identifier: GPL-3.0-or-later
// The page before and as the game starts: blue panels from the first frame,
// a loading line and no menus until the first board, one line that names
// what failed when the game cannot load, a line when scripts are off, a seed
// from the browser's generator, and texts and colours from the one place
// every host takes them from.
import assert from 'node:assert/strict';
import { readdir, readFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, describe, test } from 'node:test';
import { browsers, caption, hangGuardMs, launch, readBoard, readScreen, serve, site, waitFor } from './harness.mjs';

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
    describe(name, { timeout: hangGuardMs }, () => {
        test('both panels are blue from the first frame, before the module has started', async () => {
            const server = await serve(site, { override: { 'tarnib.wasm': { delayMs: 4000 } } });
            const { page, close } = await session(name, server.url);
            try {
                assert.equal(await page.evaluate(() => document.title), caption);
                const screen = await readScreen(page);
                for (const [x, y] of await panelCentres(page)) {
                    assert.deepEqual(screen.at(x, y), [0, 0, 255], `the screen at ${x}, ${y}`);
                }
            } finally {
                await close();
                await server.close();
            }
        });

        test('a slow load says the game is loading until the first board, with no menu before it', async () => {
            const server = await serve(site, { override: { 'tarnib.wasm': { delayMs: 3000 } } });
            const { page, close } = await session(name, server.url);
            try {
                const loading = () => page.$eval('#loading', (line) => line.checkVisibility() && line.textContent);
                await waitFor(loading, 'no line says the game is loading');
                assert.match(await loading(), /载入/);
                await page.click('#mnuFile .menu-title');
                await page.keyboard.down('Alt');
                await page.keyboard.up('Alt');
                await page.keyboard.press('F1');
                const menus = () => page.evaluate(() => ({
                    open: document.querySelector('.menu-popup:not([hidden])') !== null,
                    highlighted: document.querySelector('.menu-title.highlighted') !== null,
                    box: document.getElementById('box').open,
                }));
                assert.deepEqual(await menus(), { open: false, highlighted: false, box: false });
                assert.ok(await loading(), 'the loading line went before the board');
                await waitFor(async () => (await readBoard(page)).flat().some((code) => code > 0),
                    'no piece appeared', { timeout: 15000 });
                assert.equal(await loading(), false, 'the loading line stayed with the board');
                await page.click('#mnuFile .menu-title');
                assert.equal((await menus()).open, true, 'the menu did not open once the board was there');
            } finally {
                await close();
                await server.close();
            }
        });

        // Each with the part of the line that names it.
        const failures = {
            'a missing tarnib.wasm': { override: { 'tarnib.wasm': null }, named: /tarnib\.wasm/ },
            'a damaged tarnib.wasm': { override: { 'tarnib.wasm': { body: 'not a module' } }, named: /tarnib\.wasm/ },
            'a missing tarnib.js': { override: { 'tarnib.js': null }, named: /tarnib\.js/ },
            'a missing page.js': { override: { 'page.js': null }, named: /page\.js/ },
            'a browser without WebAssembly': {
                preload: () => { delete globalThis.WebAssembly; }, named: /不支持 WebAssembly/,
            },
            'a Content-Security-Policy that forbids WebAssembly': {
                override: { 'index.html': { headers: { 'Content-Security-Policy': "script-src 'self'" } } },
                named: /Content-Security-Policy）禁止 WebAssembly/,
            },
        };
        for (const [what, { override = {}, preload, named }] of Object.entries(failures)) {
            test(`${what} is named in one line where the board would be`, async () => {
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
                    assert.match(shown.text, named);
                    assert.ok(shown.inWell);
                    assert.equal(await page.$eval('#loading', (line) => line.checkVisibility()), false,
                        'the loading line stayed');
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

// Firefox's remote protocol reads nothing from a page whose scripts are off.
if (browsers.includes('chromium')) {
    test('with scripts off the page says they are needed', { timeout: 60000 }, async () => {
        const server = await serve();
        const opened = await launch('chromium', { scripts: false });
        try {
            await opened.page.goto(server.url);
            const lines = (await opened.page.$$eval('p', (all) => all.filter((line) => line.checkVisibility())
                .map((line) => line.textContent))).filter((text) => text.trim());
            assert.equal(lines.length, 1, lines.join(' | '));
            assert.match(lines[0], /JavaScript/);
        } finally {
            await opened.close();
            await server.close();
        }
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

test('the page\'s sources hold no size or rectangle of the window: they come from the logic', async () => {
    const window = await readFile(path.resolve(pageSources, '../../../ui/window.h'), 'utf8');
    const numbers = new Set();
    for (const [, name] of window.matchAll(/Client(?:Width|Height) = (\d+)/g)) numbers.add(name);
    for (const [, rect] of window.matchAll(/\{(-?\d+, -?\d+, \d+, \d+)\}/g)) {
        const [left, top, width, height] = rect.split(', ').map(Number);
        for (const value of [left, top, width, height, width - 4, height - 4]) numbers.add(String(value));
    }
    assert.ok(numbers.has('632') && numbers.has('294') && numbers.has('400'), [...numbers].join(' '));
    for (const file of await readdir(pageSources)) {
        const source = await readFile(path.join(pageSources, file), 'utf8');
        // A length in CSS or an element's size in HTML.
        for (const [written, value] of source.matchAll(/(?<![\w.])(-?\d+)px|(?:width|height)="(\d+)"/g)) {
            assert.ok(!numbers.has(value ?? written.match(/\d+/)[0]), `${file} writes ${written}, a size of the window's own`);
        }
        assert.ok(!/\b(632|431)\b/.test(source), `${file} holds the client area's size`);
    }
});
