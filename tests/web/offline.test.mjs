// SPDX-License-Identifier: GPL-3.0-or-later
// Offline and installable: after one visit the site plays with its server
// gone, from a sub-path, a new game included, with every icon it names, and
// that visit downloaded each file once; a new version and a rebuild at the
// same version take over within a few loads and leave no old cache; all of
// it under a strict Content-Security-Policy with Trusted Types; the manifest
// passes Chromium's installability check; from disk the page says how to
// serve it.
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

// The window's caption, which the build writes beside the site.
async function builtTitle() {
    return (await readFile(path.join(path.dirname(site), 'caption.txt'), 'utf8')).trim();
}

// Every icon the start page and its manifest name.
async function namedIcons() {
    const start = await readFile(path.join(site, 'index.html'), 'utf8');
    const manifest = JSON.parse(await readFile(path.join(site, 'manifest.webmanifest'), 'utf8'));
    const links = [...start.matchAll(/<link rel="icon" href="([^"]+)"/g)].map((link) => link[1]);
    assert.ok(links.length > 0, 'the page names no icon');
    return [...new Set([...links, ...manifest.icons.map((icon) => icon.src)])];
}

// The line docs/web.md gives a site, and one as strict as the page allows,
// both with Trusted Types; each on every file, as a host would send it.
const policies = {
    'the Content-Security-Policy that the docs give': "script-src 'self' 'wasm-unsafe-eval'; " +
        "require-trusted-types-for 'script'; trusted-types tarnib",
    'a strict Content-Security-Policy': "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; " +
        "object-src 'none'; base-uri 'none'; require-trusted-types-for 'script'; trusted-types tarnib",
};
async function underPolicy(policy) {
    const override = {};
    for (const file of await readdir(site)) override[file] = { headers: { 'Content-Security-Policy': policy } };
    return override;
}

const piecesAppear = (page) =>
    waitFor(async () => (await blocks(page)).size > 0, 'no piece appeared', { timeout: 15000 });

// The worker has cached the site and controls the page.
const whenOffline = (page) => waitFor(
    () => page.evaluate(() => navigator.serviceWorker.controller !== null),
    'no service worker took the page');

const cacheNames = (page) => page.evaluate(() => caches.keys());

// The update check that a load starts has run, and the worker it found, if
// any, has installed and taken over, as it would before a player's next reload.
async function workerSettled(page) {
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    await waitFor(() => page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        return !registration.installing && !registration.waiting;
    }), 'the new worker never took over', { timeout: 15000 });
}

// A session on the site served under the sub-path; the body gets the
// server's overrides to change what it serves.
async function onSubPath(name, body, override = {}) {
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

// With the server gone, the page comes from the worker: at both of its
// addresses, with the game's title, and with no load failing.
async function reloadOffline({ page, server, errors }) {
    await server.close();
    for (const address of [server.url + 'index.html', server.url]) {
        await page.goto(address);
        await piecesAppear(page);
        assert.equal(await page.title(), await builtTitle());
    }
    assert.deepEqual(errors, []);
}

for (const name of browsers) {
    describe(name, { timeout: 180000 }, () => {
        test('after one visit the site plays with its server gone: a reload, its icons and a new game after 退出', () =>
            onSubPath(name, async (session) => {
                const { page, server, errors } = session;
                const names = await cacheNames(page);
                assert.equal(names.length, 1);
                assert.ok(names[0].startsWith(`tarnib-${await projectVersion()}`), names[0]);
                const cached = await page.evaluate(async (name) =>
                    (await (await caches.open(name)).keys()).map((request) => request.url), names[0]);
                // The icons among them, from the first visit on.
                const files = (await readdir(site)).filter((file) => !['sw.js', 'index.html'].includes(file));
                for (const file of ['', ...files, ...await namedIcons()]) {
                    assert.ok(cached.includes(server.url + file), `${file || 'the start page'} is not cached`);
                }
                // Icons the browser may fetch on its own, apart from the page
                // (Chromium: the tab's and the manifest's, each once).
                const fetched = server.log.map((entry) => entry.name);
                const twice = fetched.filter((file, i) => fetched.indexOf(file) !== i && !/\.(svg|png)$/.test(file));
                assert.deepEqual(twice, [], `the first visit downloaded these again: ${fetched.join(' ')}`);
                assert.deepEqual(errors, []);

                await reloadOffline(session);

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
                assert.ok(worker.includes(`'tarnib-${version}`));
                override['sw.js'] = { body: worker.replace(`'tarnib-${version}`, "'tarnib-99.0") };
                override['index.html'] = { body: start.replace(/<title>[^<]*</, '<title>Tarnib99.0<') };

                // Cache first: the load that finds the new version still shows the old.
                await page.reload();
                await piecesAppear(page);
                assert.equal(await page.title(), await builtTitle());
                await waitFor(async () => {
                    const names = await cacheNames(page);
                    return names.length === 1 && names[0].startsWith('tarnib-99.0');
                }, 'the new version did not replace the old cache');

                await page.reload();
                await piecesAppear(page);
                assert.equal(await page.title(), 'Tarnib99.0');
            }));

        // A rebuild at the same version: a changed file, and the digest that
        // the build writes into the worker.
        test('a rebuild at the same version shows within three reloads and leaves one cache', () =>
            onSubPath(name, async ({ page, override }) => {
                const worker = await readFile(path.join(site, 'sw.js'), 'utf8');
                const digest = worker.match(/\b[0-9a-f]{16}\b/)[0];
                const start = await readFile(path.join(site, 'index.html'), 'utf8');
                override['sw.js'] = { body: worker.replaceAll(digest, digest.split('').reverse().join('')) };
                override['index.html'] = { body: start.replace(/<title>[^<]*</, '<title>Tarnib rebuilt<') };

                const titles = [];
                for (let reload = 0; reload < 3 && titles.at(-1) !== 'Tarnib rebuilt'; ++reload) {
                    await page.reload();
                    await piecesAppear(page);
                    titles.push(await page.title());
                    await workerSettled(page);
                }
                assert.equal(titles.at(-1), 'Tarnib rebuilt', `the reloads showed ${titles.join(', ')}`);
                assert.equal((await cacheNames(page)).length, 1);
            }));

        // A Firefox without Trusted Types would still keep the rest of it.
        for (const [what, policy] of Object.entries(policies)) {
            test(`under ${what}, Trusted Types included, the site still plays offline`, async () => {
                await onSubPath(name, async (session) => {
                    assert.deepEqual(session.errors, []);
                    await reloadOffline(session);
                }, await underPolicy(policy));
            });
        }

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
