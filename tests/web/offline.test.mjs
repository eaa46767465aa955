// SPDX-License-Identifier: GPL-3.0-or-later
// Offline and installable: after one visit the site plays with its server
// gone, from a sub-path, a new game included, and that visit downloaded
// each file once; a new version takes over at
// the next load and leaves no old cache; the manifest passes Chromium's
// installability check; from disk the page says how to serve it.
import assert from 'node:assert/strict';
import { readdir, readFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { describe, test } from 'node:test';
import { browsers, launch, serve, site, waitFor } from './harness.mjs';
import { blocks, clickMenu, startNewGame } from './game.mjs';
import { decodePng } from './png.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const prefix = '/games/tarnib/';

async function projectVersion() {
    const cmake = await readFile(path.join(root, 'CMakeLists.txt'), 'utf8');
    return cmake.match(/^project\(\S+ VERSION (\S+)/m)[1];
}

const piecesAppear = (page) =>
    waitFor(async () => (await blocks(page)).size > 0, 'no piece appeared', { timeout: 15000 });

// The worker has cached the site and controls the page.
const whenOffline = (page) => waitFor(
    () => page.evaluate(() => navigator.serviceWorker.controller !== null),
    'no service worker took the page');

const cacheNames = (page) => page.evaluate(() => caches.keys());

// A session on the site served under the sub-path; the body gets the
// server's overrides to change what it serves.
async function onSubPath(name, body) {
    const override = {};
    const server = await serve(site, { prefix, override });
    const session = await launch(name);
    try {
        await session.page.goto(server.url);
        await piecesAppear(session.page);
        await whenOffline(session.page);
        // The worker has cached it all: no request is left to come.
        await waitFor(() => session.page.evaluate(async () =>
            (await caches.keys()).length === 1 && navigator.serviceWorker.controller.state === 'activated'),
        'the worker did not finish');
        await body({ ...session, server, override });
    } finally {
        await session.close();
        await server.close();
    }
}

for (const name of browsers) {
    describe(name, { timeout: 180000 }, () => {
        test('after one visit the site plays with its server gone: a reload and a new game after 退出', () =>
            onSubPath(name, async ({ page, server, errors }) => {
                const version = await projectVersion();
                assert.deepEqual(await cacheNames(page), [`tarnib-${version}`]);
                const cached = await page.evaluate(async (name) =>
                    (await (await caches.open(name)).keys()).map((request) => request.url), `tarnib-${version}`);
                // The tab's icons are kept once they are asked for again.
                const files = (await readdir(site)).filter((file) =>
                    !['sw.js', 'index.html', 'tarnib.svg', 'tarnib-32.png'].includes(file));
                for (const file of ['', ...files]) {
                    assert.ok(cached.includes(server.url + file), `${file || 'the start page'} is not cached`);
                }
                // Icons the browser may fetch on its own, apart from the page
                // (Chromium: the tab's and the manifest's, each once).
                const fetched = server.log.map((entry) => entry.name);
                const twice = fetched.filter((file, i) => fetched.indexOf(file) !== i && !/\.(svg|png)$/.test(file));
                assert.deepEqual(twice, [], `the first visit downloaded these again: ${fetched.join(' ')}`);
                assert.deepEqual(errors, []);

                await server.close();
                for (const address of [server.url + 'index.html', server.url]) {
                    await page.goto(address);
                    await piecesAppear(page);
                    assert.equal(await page.title(), 'Tarnib1.12');
                }

                await clickMenu(page, 'mnuFile');
                await page.click('#mnuExit');
                await waitFor(() => page.$eval('#ended', (line) => line.checkVisibility()), 'the game did not end');
                await startNewGame(page, () => page.click('#newGame'));
            }));

        test('a new version takes over at the next load and deletes the old cache', () =>
            onSubPath(name, async ({ page, override }) => {
                const version = await projectVersion();
                const worker = await readFile(path.join(site, 'sw.js'), 'utf8');
                const start = await readFile(path.join(site, 'index.html'), 'utf8');
                assert.ok(worker.includes(`'tarnib-${version}'`));
                override['sw.js'] = { body: worker.replace(`'tarnib-${version}'`, "'tarnib-99.0'") };
                override['index.html'] = { body: start.replace(/<title>[^<]*</, '<title>Tarnib99.0<') };

                // Cache first: the load that finds the new version still shows the old.
                await page.reload();
                await piecesAppear(page);
                assert.equal(await page.title(), 'Tarnib1.12');
                await waitFor(async () => JSON.stringify(await cacheNames(page)) === '["tarnib-99.0"]',
                    'the new version did not replace the old cache');

                await page.reload();
                await piecesAppear(page);
                assert.equal(await page.title(), 'Tarnib99.0');
            }));

        test('opened from disk, the page says in one line how to serve it', async () => {
            const session = await launch(name);
            try {
                const { page } = session;
                await page.goto(pathToFileURL(path.join(site, 'index.html')).href);
                const line = await waitFor(() => page.evaluate(() => {
                    const shown = [...document.body.children].filter((child) => child.checkVisibility());
                    return shown.length === 1 && shown[0].innerText;
                }), 'not one line alone on the page');
                assert.match(line, /scripts\/web\.sh/);
                assert.ok(!line.includes('\n'), line);
            } finally {
                await session.close();
            }
        });
    });
}

test('the manifest names the game, starts where it lies and has the icons an install needs', async () => {
    const manifest = JSON.parse(await readFile(path.join(site, 'manifest.webmanifest'), 'utf8'));
    assert.ok(manifest.name && manifest.short_name);
    assert.equal(manifest.display, 'standalone');
    assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
    for (const url of [manifest.start_url, manifest.scope]) {
        assert.ok(url && !/^(\/|[a-z]+:)/.test(url), `${url} is not relative`);
    }
    const sizes = new Set();
    for (const icon of manifest.icons.filter((icon) => icon.type === 'image/png')) {
        const image = decodePng(await readFile(path.join(site, icon.src)));
        assert.equal(icon.sizes, `${image.width}x${image.height}`, icon.src);
        sizes.add(`${image.width}${icon.purpose === 'maskable' ? ' maskable' : ''}`);
    }
    for (const size of ['192', '512', '512 maskable']) assert.ok(sizes.has(size), `no ${size} icon`);
});

// Firefox installs no web apps and has no such check to ask.
if (browsers.includes('chromium')) {
    test('chromium finds the site installable from a sub-path', { timeout: 60000 }, async () => {
        const server = await serve(site, { prefix });
        const session = await launch('chromium');
        try {
            await session.page.goto(server.url);
            await whenOffline(session.page);
            const cdp = await session.page.createCDPSession();
            const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
            assert.deepEqual(installabilityErrors, []);
            const { errors } = await cdp.send('Page.getAppManifest');
            assert.deepEqual(errors, []);
        } finally {
            await session.close();
            await server.close();
        }
    });
}
