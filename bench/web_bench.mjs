#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of the web page in headless Chromium: its weight, what a first
// visit transfers, its start, the processor time of the whole browser (every
// process, the GPU process included) while a game runs untouched, side by
// side with two bare pages that redraw one canvas cell at the game's pace,
// with the game's page doing the same without the module and with a peer
// (react-tetris from npm, as shipped and at the game's pace), and its
// WebAssembly memory. Build the page first (scripts/web.sh build) and
// install the test modules (npm ci in tests/web); the peer it installs
// itself, into bench/peer/node_modules.
// Usage: bench/web_bench.mjs [seconds] [starts] [rounds] [side|alone]
// (20 s, 5 starts and 5 rounds of the processor time unless given; the pages
// of a round side by side, or alone, one after the other, as a player has
// them, which takes as many times longer as there are pages)
import { execFileSync } from 'node:child_process';
import { copyFileSync, readdirSync, readFileSync, mkdtempSync, mkdirSync, writeFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { launch, serve, site, sleep, waitFor } from '../tests/web/harness.mjs';

const [seconds = 20, starts = 5, rounds = 5] = process.argv.slice(2, 5).map(Number);
const alone = process.argv[5] === 'alone';
const peerSource = path.join(path.dirname(fileURLToPath(import.meta.url)), 'peer');

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const spread = (values) => `median ${median(values).toFixed(2)}, ` +
    `${Math.min(...values).toFixed(2)}-${Math.max(...values).toFixed(2)}`;

function weight() {
    const sizes = {};
    for (const name of readdirSync(site, { recursive: true, withFileTypes: true })) {
        if (!name.isFile()) continue;
        const file = path.join(name.parentPath ?? name.path, name.name);
        sizes[path.relative(site, file)] = gzipSync(readFileSync(file), { level: 9 }).length;
    }
    return sizes;
}

// Requests and bytes sent, gzip as a static host serves it, from the first
// navigation until the service worker has cached the site.
async function firstVisit() {
    const server = await serve(site, { gzip: true });
    const session = await launch('chromium');
    try {
        await session.page.goto(server.url);
        await waitFor(() => session.page.evaluate(async () =>
            navigator.serviceWorker.controller?.state === 'activated' && (await caches.keys()).length === 1),
        'the service worker never took the page', { timeout: 30000 });
        await sleep(1000);
        return { requests: server.log.length, bytes: server.log.reduce((sum, entry) => sum + entry.bytes, 0) };
    } finally {
        await session.close();
        await server.close();
    }
}

async function firstBoardMs(url) {
    const session = await launch('chromium');
    try {
        await session.page.goto(url);
        return await waitFor(() => session.page.evaluate(() =>
            performance.getEntriesByName('tarnib-first-board').map((entry) => entry.startTime)[0]),
        'the board was never drawn');
    } finally {
        await session.close();
    }
}

// The browser's process and every process under it: renderers, the GPU
// process, the utility processes, the zygotes.
function processTree(browserPid) {
    const table = new Map();
    for (const entry of readdirSync('/proc')) {
        if (!/^\d+$/.test(entry)) continue;
        try {
            const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
            table.set(Number(entry), [Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1])]);
        } catch {
            // Gone meanwhile.
        }
    }
    const found = [browserPid];
    const frontier = [browserPid];
    while (frontier.length) {
        const pid = frontier.pop();
        for (const [child, [parent]] of table) {
            if (parent !== pid) continue;
            frontier.push(child);
            found.push(child);
        }
    }
    return found;
}

// What a process of the browser is: its --type, or the browser itself.
function processKind(pid) {
    try {
        const type = readFileSync(`/proc/${pid}/cmdline`, 'utf8').match(/--type=([a-z-]+)/);
        return type ? type[1] : 'browser';
    } catch {
        return 'gone';
    }
}

// Processor time of every thread, to the nanosecond, by kind of process and
// in all: /proc/PID/stat's clock ticks count 10 ms, as much as the whole
// difference sought over 20 s.
function cpuSeconds(pids) {
    const used = { all: 0 };
    for (const pid of pids) {
        const kind = processKind(pid);
        let threads = [];
        try {
            threads = readdirSync(`/proc/${pid}/task`);
        } catch {
            continue;
        }
        for (const thread of threads) {
            try {
                const seconds = Number(readFileSync(`/proc/${pid}/task/${thread}/schedstat`, 'utf8').split(' ')[0]) / 1e9;
                used[kind] = (used[kind] ?? 0) + seconds;
                used.all += seconds;
            } catch {
                // Gone meanwhile.
            }
        }
    }
    return used;
}

// The least a page can do that moves a piece at the game's pace: one cell of
// a canvas redrawn by a timer every 0.4 s. The tuned one draws as the game
// does (a desynchronised canvas, a timeout for each step); the plain one as
// a page would at first (a plain canvas, an interval). They show what the
// browser itself costs for that, apart from the game.
const drawing = (canvas, contextOptions, timer) => `const context = ${canvas}.getContext('2d'${contextOptions});
let step = 0;
function fall() {
  context.fillStyle = step++ % 2 ? '#ff00ff' : '#0000ff';
  context.fillRect(0, 0, 24, 21);
}
${timer}`;
const tunedDrawing = (canvas) => drawing(canvas, ', {alpha: false, desynchronized: true}',
    '(function next() { fall(); setTimeout(next, 400); })();');
const barePage = (script) => `<!DOCTYPE html><title>bare</title>
<canvas id=c width=290 height=400></canvas>
<script>
${script}
</script>
`;
const tunedPage = barePage(tunedDrawing('c'));
const plainPage = barePage(drawing('c', '', 'setInterval(fall, 400);'));
// The game's own page with the module replaced by the tuned page's drawing:
// what the page costs around the game.
const moduleless = `tarnibLoading.done();
{
${tunedDrawing("document.getElementById('picPlay')")}
}
`;

// Each page is measured from this many seconds after its load, once the
// browser's start-up work and the page's own (the service worker filling its
// cache) have mostly passed, and over the same seconds of its life as every
// other page: a browser's housekeeping comes at fixed times after its start.
const settleSeconds = 5;

// Percent of one core used by each page's whole browser, one fresh browser
// per page, all running side by side; also the game's memory if it is there.
async function idleCpu(urls) {
    const sessions = {};
    try {
        const windows = [];
        for (const [name, url] of Object.entries(urls)) {
            const session = sessions[name] = await launch('chromium');
            await session.page.goto(url);
            const loaded = performance.now();
            const until = (after) => sleep(Math.max(0, loaded + after * 1000 - performance.now()));
            windows.push((async () => {
                await until(settleSeconds);
                const group = processTree(session.browser.process().pid);
                const start = cpuSeconds(group);
                const began = performance.now();
                await until(settleSeconds + seconds);
                const end = cpuSeconds(group);
                const elapsed = (performance.now() - began) / 1000;
                // A game that ended within its window would have idled in its box.
                const ended = name === 'game'
                    ? await session.page.evaluate(() => document.getElementById('box').open)
                    : name.startsWith('peer') &&
                        await session.page.evaluate(() => document.getElementById('game').dataset.state !== 'PLAYING');
                if (ended) throw new Error(`${name} ended within ${settleSeconds + seconds} s; measure fewer seconds`);
                return [name, Object.fromEntries(Object.entries(end).map(([kind, used]) =>
                    [kind, (used - (start[kind] ?? 0)) / elapsed * 100]))];
            })());
        }
        const used = Object.fromEntries(await Promise.all(windows));
        const memory = await sessions.game?.page.evaluate(() =>
            performance.getEntriesByName('tarnib-first-board').length && wasmMemory.buffer.byteLength);
        return { used, memory };
    } finally {
        for (const session of Object.values(sessions)) await session.close();
    }
}

// The peer's page, built into the folder: react-tetris with react, react-dom
// and esbuild as its lock file pins them, bundled and minified for
// production as a site would ship it. Returns its gzip -9 weight.
function buildPeer(folder) {
    execFileSync('npm', ['ci', '--no-audit', '--no-fund', '--ignore-scripts'], { cwd: peerSource, stdio: 'ignore' });
    const esbuild = createRequire(path.join(peerSource, 'package.json'))('esbuild');
    const script = path.join(folder, 'react_tetris.js');
    esbuild.buildSync({
        entryPoints: [path.join(peerSource, 'react_tetris.jsx')],
        bundle: true,
        minify: true,
        define: { 'process.env.NODE_ENV': '"production"' },
        outfile: script,
        logLevel: 'error',
    });
    copyFileSync(path.join(peerSource, 'index.html'), path.join(folder, 'index.html'));
    return [script, path.join(folder, 'index.html')]
        .reduce((sum, file) => sum + gzipSync(readFileSync(file), { level: 9 }).length, 0);
}

const sizes = weight();
const total = Object.values(sizes).reduce((a, b) => a + b, 0);
console.log(`page weight, gzip -9: ${(total / 1000).toFixed(1)} KB in all (limit 100 KB)`);
for (const [name, size] of Object.entries(sizes)) console.log(`  ${name.padEnd(22)} ${String(size).padStart(6)} bytes`);

const pages = mkdtempSync(path.join(tmpdir(), 'tarnib-bench-'));
for (const [name, text] of [['empty', '<!DOCTYPE html><title>empty</title>\n'], ['tuned', tunedPage],
    ['plain', plainPage]]) {
    mkdirSync(path.join(pages, name));
    writeFileSync(path.join(pages, name, 'index.html'), text);
}
mkdirSync(path.join(pages, 'peer'));
const peerWeight = buildPeer(path.join(pages, 'peer'));
console.log(`react-tetris page, gzip -9: ${(peerWeight / 1000).toFixed(1)} KB`);
const game = await serve();
const pageAlone = await serve(site, { override: { 'tarnib.js': { body: moduleless } } });
const others = await serve(pages);
try {
    // The goals, each judged in this one run.
    const goals = [];
    const goal = (what, met) => goals.push(`  ${met ? 'met    ' : 'NOT MET'} ${what}`);

    const visit = await firstVisit();
    console.log(`first visit, gzip as served: ${visit.requests} requests, ` +
        `${(visit.bytes / 1000).toFixed(1)} KB transferred`);
    goal(`a first visit of at most 45 KB gzip: ${(visit.bytes / 1000).toFixed(1)} KB`, visit.bytes <= 45000);
    const times = [];
    for (let i = 0; i < starts; ++i) times.push(await firstBoardMs(game.url));
    console.log(`navigation to first drawn board: ${spread(times).replace(/\.\d\d/g, '')} ms over ${starts} starts`);
    goal(`the first board within 150 ms: median ${median(times).toFixed(1)} ms`, median(times) <= 150);

    // Fresh browsers each round, started in turn in one order and then the
    // other, so that no page keeps the luckier place.
    const urls = { game: game.url, page: pageAlone.url, tuned: others.url + 'tuned/',
        plain: others.url + 'plain/', peer: others.url + 'peer/', peerPaced: others.url + 'peer/?row=0.4',
        empty: others.url + 'empty/' };
    const results = [];
    for (let round = 0; round < rounds; ++round) {
        const names = Object.keys(urls);
        if (round % 2) names.reverse();
        if (!alone) {
            results.push(await idleCpu(Object.fromEntries(names.map((name) => [name, urls[name]]))));
            continue;
        }
        const result = { used: {} };
        for (const name of names) {
            const { used, memory } = await idleCpu({ [name]: urls[name] });
            Object.assign(result.used, used);
            result.memory ??= memory;
        }
        results.push(result);
    }
    const above = (name) => results.map(({ used }) => used[name].all - used.empty.all);
    const whole = (name) => results.map(({ used }) => used[name].all);
    const ofKind = (name, kind) => results.map(({ used }) => used[name][kind] ?? 0);
    const ratio = (of, to, figures) => {
        const a = figures(of), b = figures(to);
        return a.map((value, i) => value / b[i]);
    };
    console.log(`whole browser's processor over ${seconds} s untouched from ${settleSeconds} s after load (every process), ` +
        `${rounds} rounds ${alone ? 'of each page alone' : 'side by side'}, percent of one core`);
    console.log(`  ${'page'.padEnd(57)} ${'above the empty page'.padEnd(26)} whole tree`);
    const pageNames = {
        game: 'game (0.4 s a row)',
        page: 'the game\'s page, one cell every 0.4 s, no module',
        tuned: 'tuned bare page (desynchronised, 0.4 s timeout)',
        plain: 'plain bare page (plain canvas, one cell per 0.4 s)',
        peer: 'react-tetris as shipped (1 s a row)',
        peerPaced: 'react-tetris at 0.4 s a row',
        empty: 'empty page',
    };
    for (const [name, label] of Object.entries(pageNames)) {
        console.log(`  ${label.padEnd(57)} ${(name === 'empty' ? '' : spread(above(name))).padEnd(26)} ` +
            spread(whole(name)));
    }
    const kinds = ['renderer', 'gpu-process', 'browser', 'utility'];
    console.log(`  by process, median percent of one core: ${kinds.join(', ')}`);
    for (const name of ['game', 'page', 'tuned', 'peerPaced']) {
        console.log(`    ${pageNames[name].padEnd(50)} ` +
            kinds.map((kind) => median(ofKind(name, kind)).toFixed(3)).join('  '));
    }
    console.log('  the game over each other page, round by round');
    for (const other of ['tuned', 'plain', 'peer', 'peerPaced']) {
        console.log(`  ${`over ${pageNames[other]}`.padEnd(57)} ${spread(ratio('game', other, above)).padEnd(26)} ` +
            spread(ratio('game', other, whole)));
    }
    const overTuned = median(ratio('game', 'tuned', above));
    const overPeer = median(ratio('game', 'peerPaced', above));
    goal(`the game at most 1.0 x the tuned bare page above the empty page: ${overTuned.toFixed(2)} x`, overTuned <= 1);
    goal(`the game at most 0.3 x react-tetris at 0.4 s a row above the empty page: ${overPeer.toFixed(2)} x`,
        overPeer <= 0.3);
    console.log(`WebAssembly memory: ${(results.at(-1).memory / 2 ** 20).toFixed(2)} MiB (limit 16 MiB)`);
    console.log('goals, medians of this run:');
    for (const line of goals) console.log(line);
} finally {
    await game.close();
    await pageAlone.close();
    await others.close();
    rmSync(pages, { recursive: true, force: true });
}
