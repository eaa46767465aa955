// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's tests share, in Chromium and in Firefox alike:
//   serve(folder, {prefix, override, gzip})
//                                      the folder on 127.0.0.1 at a free port,
//                                      under a sub-path, with files replaced
//                                      or missing (override: name -> null or
//                                      {type, body, delayMs, headers}), gzip
//                                      compressing what a browser accepts so;
//                                      its log holds {name, bytes} of each
//                                      answer, bytes as sent
//   launch(name, {width, height, scale, phone, scripts, firefoxPrefs})
//                                      a fresh headless browser with its own
//                                      profile; scale is the device pixel
//                                      ratio, phone Chromium's phone emulation
//                                      with touch, scripts false turns the
//                                      pages' JavaScript off (Chromium only),
//                                      firefoxPrefs Firefox's own settings
//   openGame(name, url, options)       launch and wait for the first piece;
//                                      options.prepare(page) runs before the
//                                      page is opened
//   readBoard(page), cells(board)      the well read back from its canvas
//   readScreen(page)                   the screen's own pixels (a screenshot)
//   waitFor(condition, message)        polls until the condition holds
//   caption                            the window's caption, as the build
//                                      wrote it beside the site
//   hangGuardMs                        the timeout of a group of tests
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';
import { decodePng } from './png.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const site = process.env.TARNIB_SITE || path.join(root, 'build-web', 'site');
// How long a group of tests may run before it counts as hung: long enough
// for two loaded cores, since it guards against a hang and times nothing.
export const hangGuardMs = 15 * 60 * 1000;

export const caption = readFileSync(path.join(path.dirname(site), 'caption.txt'), 'utf8').trim();
// The browsers a run covers: TARNIB_BROWSERS, else both.
export const browsers = (process.env.TARNIB_BROWSERS || 'chromium firefox').split(/\s+/).filter(Boolean);

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
};

// override maps a file's name in the folder to null (answered 404) or to
// {type, body, delayMs, headers} (type or body left out keeps the file's own;
// delayMs holds the answer back; headers are added to the answer's).
export async function serve(folder = site, { prefix = '/', override = {}, gzip = false } = {}) {
    const log = [];
    const server = createServer(async (request, response) => {
        const pathname = decodeURIComponent(new URL(request.url, 'http://host').pathname);
        let name = pathname.startsWith(prefix) ? pathname.slice(prefix.length) : null;
        const entry = { name: name ?? pathname, bytes: 0 };
        log.push(entry);
        if (name !== null && (name === '' || name.endsWith('/'))) name += 'index.html';
        const file = name === null ? null : path.join(folder, name);
        if (file === null || !file.startsWith(folder + path.sep) || override[name] === null) {
            response.writeHead(404).end();
            return;
        }
        const replaced = override[name] || {};
        if (replaced.delayMs) await sleep(replaced.delayMs);
        try {
            let body = replaced.body ?? (await readFile(file));
            const headers = {
                'Content-Type': replaced.type || types[path.extname(file)] || 'application/octet-stream',
                'Cache-Control': 'no-cache',
                ...replaced.headers,
            };
            if (gzip && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
                body = gzipSync(body);
                headers['Content-Encoding'] = 'gzip';
            }
            entry.bytes = Buffer.byteLength(body);
            response.writeHead(200, headers);
            response.end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return {
        url: `http://127.0.0.1:${server.address().port}${prefix}`,
        log,
        close: () => new Promise((resolve) => {
            server.closeAllConnections();
            server.close(resolve);
        }),
    };
}

const executables = { chromium: '/usr/bin/chromium', firefox: '/usr/bin/firefox-esr' };

function chromiumOptions({ width, height, scale, phone }) {
    const args = [
        '--disable-gpu', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--mute-audio',
        `--window-size=${width},${height}`,
    ];
    if (scale !== undefined) args.push(`--force-device-scale-factor=${scale}`);
    if (process.getuid() === 0) args.push('--no-sandbox');
    const defaultViewport = phone
        ? { width, height, deviceScaleFactor: scale ?? 3, isMobile: true, hasTouch: true }
        : null;
    return { browser: 'chrome', args, defaultViewport };
}

function firefoxOptions({ width, height, scale, phone, scripts, firefoxPrefs }) {
    if (phone) throw new Error('phone emulation is Chromium\'s only');
    // Its remote protocol reads nothing from a page whose scripts are off.
    if (!scripts) throw new Error('pages without scripts are Chromium\'s only');
    const extraPrefsFirefox = { 'media.volume_scale': '0.0', ...firefoxPrefs };
    if (scale !== undefined) extraPrefsFirefox['layout.css.devPixelsPerPx'] = String(scale);
    return {
        browser: 'firefox',
        args: [`--width=${width}`, `--height=${height}`],
        extraPrefsFirefox,
        defaultViewport: { width, height },
    };
}

// A session: {name, browser, page, errors, close()}; errors collects the
// console's errors and the page's uncaught exceptions.
export async function launch(name, {
    width = 800, height = 600, scale, phone = false, scripts = true, firefoxPrefs = {},
} = {}) {
    const profile = await mkdtemp(path.join(tmpdir(), `tarnib-${name}-`));
    const options = (name === 'firefox' ? firefoxOptions : chromiumOptions)(
        { width, height, scale, phone, scripts, firefoxPrefs });
    const browser = await puppeteer.launch({
        ...options,
        executablePath: executables[name],
        headless: true,
        userDataDir: profile,
    });
    const [page] = await browser.pages();
    if (!scripts) await page.setJavaScriptEnabled(false);
    const errors = [];
    page.on('console', (message) => {
        if (message.type() === 'error') errors.push(message.text());
    });
    page.on('pageerror', (error) => errors.push(String(error)));
    return {
        name,
        browser,
        page,
        errors,
        async close() {
            await browser.close();
            await rm(profile, { recursive: true, force: true });
        },
    };
}

// A condition read while the page navigates (a reload, say) counts as not
// yet met.
const navigating = (error) => /context was destroyed|navigat|Cannot find context/i.test(error.message);

export async function waitFor(condition, message, { timeout = 10000, interval = 20 } = {}) {
    const deadline = Date.now() + timeout;
    for (;;) {
        let value;
        try {
            value = await condition();
        } catch (error) {
            if (!navigating(error)) throw error;
        }
        if (value) return value;
        if (Date.now() > deadline) throw new Error(message);
        await new Promise((resolve) => setTimeout(resolve, interval));
    }
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export async function openGame(name, url, options) {
    const session = await launch(name, options);
    try {
        if (options?.prepare) await options.prepare(session.page);
        await session.page.goto(url);
        await waitFor(async () => cells(await readBoard(session.page)).size > 0, 'no piece appeared');
    } catch (error) {
        await session.close();
        throw error;
    }
    return session;
}

// Runs in the page: the well as rows of cell codes, 0 empty, 1 to 3 a block,
// -1 anything else, each cell judged by its centre.
function readBoardInPage() {
    const canvas = document.getElementById('picPlay');
    const w = Math.floor(canvas.width / 12), h = Math.floor(canvas.height / 19);
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const codes = { '0,0,255': 0, '255,0,255': 1, '255,255,0': 2, '0,255,0': 3 };
    const rows = [];
    for (let y = 0; y < 19; ++y) {
        const row = [];
        for (let x = 0; x < 12; ++x) {
            const i = (((y * h + (h >> 1)) * canvas.width) + x * w + (w >> 1)) * 4;
            const code = codes[[data[i], data[i + 1], data[i + 2]].join()];
            row.push(code === undefined ? -1 : code);
        }
        rows.push(row);
    }
    return rows;
}

export const readBoard = (page) => page.evaluate(readBoardInPage);

// The blocks as a set of "column,row", 1-based as the game counts.
export function cells(board) {
    const blocks = new Set();
    board.forEach((row, y) => row.forEach((code, x) => {
        if (code > 0) blocks.add(`${x + 1},${y + 1}`);
    }));
    return blocks;
}

// The screen as the browser shows it, in device pixels:
// {width, height, at(x, y) -> [r, g, b]}.
export async function readScreen(page) {
    return decodePng(Buffer.from(await page.screenshot({ type: 'png' })));
}
