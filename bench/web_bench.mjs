#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of the web page in headless Chromium: its weight, its start, the
// renderer's processor time while a game runs untouched, side by side with a
// bare page that redraws one canvas cell at the game's pace, and its
// WebAssembly memory. Build the page first (scripts/web.sh build) and install
// the test modules (npm ci in tests/web).
// Usage: bench/web_bench.mjs [seconds] [starts] [rounds]
// (20 s, 5 starts and 5 rounds of the processor time unless given)
import { readdirSync, readFileSync, mkdtempSync, mkdirSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch, serve, site, sleep, waitFor } from '../tests/web/harness.mjs';

const [seconds = 20, starts = 5, rounds = 5] = process.argv.slice(2).map(Number);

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

// The renderer processes under the browser's own process.
function renderers(browserPid) {
    const table = new Map();
    for (const entry of readdirSync('/proc')) {
        if (!/^\d+$/.test(entry)) continue;
        try {
            const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
            const command = readFileSync(`/proc/${entry}/cmdline`, 'utf8');
            table.set(Number(entry), [Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]), command]);
        } catch {
            // Gone meanwhile.
        }
    }
    const found = [];
    const frontier = [browserPid];
    while (frontier.length) {
        const pid = frontier.pop();
        for (const [child, [parent, command]] of table) {
            if (parent !== pid) continue;
            frontier.push(child);
            if (command.includes('--type=renderer')) found.push(child);
        }
    }
    return found;
}

// Processor time of every thread, to the nanosecond: /proc/PID/stat's clock
// ticks count 10 ms, as much as the whole difference sought over 20 s.
function cpuSeconds(pids) {
    let total = 0;
    for (const pid of pids) {
        let threads = [];
        try {
            threads = readdirSync(`/proc/${pid}/task`);
        } catch {
            continue;
        }
        for (const thread of threads) {
            try {
                total += Number(readFileSync(`/proc/${pid}/task/${thread}/schedstat`, 'utf8').split(' ')[0]);
            } catch {
                // Gone meanwhile.
            }
        }
    }
    return total / 1e9;
}

// The least a page can do that moves a piece at the game's pace: one cell of
// a canvas redrawn by a timer every 0.4 s. It shows what the browser itself
// costs for that, apart from the game.
const barePage = `<!DOCTYPE html><title>bare</title><canvas id=c width=290 height=400></canvas>
<script>
const context = c.getContext('2d', {alpha: false, desynchronized: true});
let step = 0;
(function fall() {
  context.fillStyle = step++ % 2 ? '#ff00ff' : '#0000ff';
  context.fillRect(0, 0, 24, 21);
  setTimeout(fall, 400);
})();
</script>
`;

// Percent of one core used by each page's renderers, one fresh browser per
// page, all measured over the same seconds; also the game's memory.
async function idleCpu(urls) {
    const sessions = {};
    try {
        for (const [name, url] of Object.entries(urls)) {
            sessions[name] = await launch('chromium');
            await sessions[name].page.goto(url);
        }
        await sleep(2000);
        const pids = Object.fromEntries(Object.entries(sessions).map(([name, session]) =>
            [name, renderers(session.browser.process().pid)]));
        const start = Object.fromEntries(Object.entries(pids).map(([name, group]) => [name, cpuSeconds(group)]));
        const began = performance.now();
        await sleep(seconds * 1000);
        const elapsed = (performance.now() - began) / 1000;
        const used = Object.fromEntries(Object.entries(pids).map(([name, group]) =>
            [name, (cpuSeconds(group) - start[name]) / elapsed * 100]));
        const memory = await sessions.game.page.evaluate(() =>
            performance.getEntriesByName('tarnib-first-board').length && wasmMemory.buffer.byteLength);
        return { used, memory };
    } finally {
        for (const session of Object.values(sessions)) await session.close();
    }
}

const sizes = weight();
const total = Object.values(sizes).reduce((a, b) => a + b, 0);
console.log(`page weight, gzip -9: ${(total / 1000).toFixed(1)} KB in all (limit 100 KB)`);
for (const [name, size] of Object.entries(sizes)) console.log(`  ${name.padEnd(22)} ${String(size).padStart(6)} bytes`);

const pages = mkdtempSync(path.join(tmpdir(), 'tarnib-bench-'));
for (const [name, text] of [['empty', '<!DOCTYPE html><title>empty</title>\n'], ['bare', barePage]]) {
    mkdirSync(path.join(pages, name));
    writeFileSync(path.join(pages, name, 'index.html'), text);
}
const game = await serve();
const others = await serve(pages);
try {
    const times = [];
    for (let i = 0; i < starts; ++i) times.push(await firstBoardMs(game.url));
    console.log(`navigation to first drawn board: ${spread(times).replace(/\.\d\d/g, '')} ms over ${starts} starts` +
        ' (limit 300 ms)');

    // Fresh browsers each round, started in turn in one order and then the
    // other, so that no page keeps the luckier place.
    const urls = { game: game.url, bare: others.url + 'bare/', empty: others.url + 'empty/' };
    const results = [];
    for (let round = 0; round < rounds; ++round) {
        const names = Object.keys(urls);
        if (round % 2) names.reverse();
        results.push(await idleCpu(Object.fromEntries(names.map((name) => [name, urls[name]]))));
    }
    const above = (name) => results.map(({ used }) => used[name] - used.empty);
    const ratios = results.map(({ used }) => (used.game - used.empty) / (used.bare - used.empty));
    console.log(`renderer processor over ${seconds} s untouched, ${rounds} rounds side by side`);
    console.log(`  empty page: median ${median(results.map(({ used }) => used.empty)).toFixed(2)} percent of one core`);
    console.log(`  game: ${spread(above('game'))} points above empty`);
    console.log(`  bare page redrawing one cell every 0.4 s: ${spread(above('bare'))} points above empty`);
    console.log(`  game / bare page, above empty: ${spread(ratios)} (limit 1.2)`);
    console.log(`WebAssembly memory: ${(results.at(-1).memory / 2 ** 20).toFixed(2)} MiB (limit 16 MiB)`);
} finally {
    await game.close();
    await others.close();
    rmSync(pages, { recursive: true, force: true });
}
