// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader meets: axe-core finds no violation of any impact at
// play, in the menu bar's keyboard mode, with each box open, after the end
// and on a phone; the end of a game is said in a live region.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';
import { browsers, hangGuardMs, serve, waitFor } from './harness.mjs';
import { clickMenu, dialog, dropToGameOver, focusedId, pressAlt, withGame } from './game.mjs';

const axeSource = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

async function assertNoViolations(page, where) {
    if (!(await page.evaluate(() => typeof axe === 'object'))) await page.addScriptTag({ path: axeSource });
    const violations = await page.evaluate(async () => (await axe.run(document, { resultTypes: ['violations'] }))
        .violations.map(({ id, impact, nodes }) => `${id} (${impact}): ${nodes.map((node) => node.target).join(', ')}`));
    assert.deepEqual(violations, [], `${where}:\n${violations.join('\n')}`);
}

const announced = (page) => page.evaluate(() => {
    const region = document.getElementById('announcement');
    return region.closest('[aria-live], [role=status], [role=alert]') !== null && region.textContent;
});

let server;
before(async () => { server = await serve(); });
after(() => server.close());

for (const name of browsers) {
    describe(name, { timeout: hangGuardMs }, () => {
        test('axe finds nothing at play, in the menu bar\'s keyboard mode and in the help box', () =>
            withGame(name, server.url, {}, async ({ page }) => {
                await assertNoViolations(page, 'at play');
                await pressAlt(page);
                assert.equal(await focusedId(page), '文件(F)');
                await assertNoViolations(page, 'with 文件 highlighted');
                await page.keyboard.press('ArrowDown');
                await assertNoViolations(page, 'with 文件 open');
                await page.keyboard.press('Escape');
                await page.keyboard.press('F1');
                await waitFor(() => dialog(page), 'F1 opened no help box');
                await assertNoViolations(page, 'with the help box open');
            }));

        test('the end of a game is said in the live region, and axe finds nothing in the end box or after it', () =>
            withGame(name, server.url, {}, async ({ page }) => {
                await dropToGameOver(page);
                assert.match(await announced(page), /^游戏结束。得分: \d+$/);
                await assertNoViolations(page, 'with the end box open');
                await page.click('#box-no');
                await waitFor(async () => (await announced(page)) === '游戏已结束。', 'the end was not said');
                await assertNoViolations(page, 'after the end');
            }));
    });
}

if (browsers.includes('chromium')) {
    describe('chromium as a phone', { timeout: hangGuardMs }, () => {
        test('axe finds nothing on a phone, at play and with a menu open', () =>
            withGame('chromium', server.url, { width: 390, height: 844, phone: true }, async ({ page }) => {
                await assertNoViolations(page, 'at play');
                await clickMenu(page, 'mnuHelp');
                await assertNoViolations(page, 'with 帮助 open');
            }));
    });
}
