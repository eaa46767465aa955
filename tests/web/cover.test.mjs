// SPDX-License-Identifier: GPL-3.0-or-later
// On a phone nothing covers the touch pad: the open menus, the help box, the
// end-of-game question and the line after it all keep off every pad button,
// in portrait and landscape, from the smallest screen up. Each is reached by
// taps alone, the game played to its end on the pad. The menus are a
// finger's size there.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { browsers, hangGuardMs, serve, waitFor } from './harness.mjs';
import { dialog, withGame } from './game.mjs';

const padButtons = ['#padLeft', '#padUp', '#padRight', '#padDown'];

const rectOf = (page, selector) => page.$eval(selector, (element) => {
    const { left, top, right, bottom } = element.getBoundingClientRect();
    return { left, top, right, bottom };
});
const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
const tap = async (page, selector) => {
    const { left, top, right, bottom } = await rectOf(page, selector);
    await page.touchscreen.tap((left + right) / 2, (top + bottom) / 2);
};
const shown = (page, selector) => page.$eval(selector, (element) => element.checkVisibility());

async function assertClearOfPad(page, selectors, what) {
    const pad = await Promise.all(padButtons.map((button) => rectOf(page, button)));
    for (const selector of selectors) {
        const rect = await rectOf(page, selector);
        assert.ok(rect.right > rect.left && rect.bottom > rect.top, `${selector} is not shown`);
        pad.forEach((button, i) => assert.ok(!overlaps(rect, button),
            `${what}: ${selector} ${JSON.stringify(rect)} lies over ${padButtons[i]} ${JSON.stringify(button)}`));
    }
}

// Each title and item: its target in CSS pixels and its text's size as shown.
const menuTargets = (page) => page.$$eval('.menu-title, .menu-popup button', (elements) =>
    elements.filter((element) => element.checkVisibility()).map((element) => {
        const { width, height } = element.getBoundingClientRect();
        const zoom = element.currentCSSZoom ?? 1;
        return { text: element.textContent, width, height,
                 font: parseFloat(getComputedStyle(element).fontSize) * zoom };
    }));

function assertFingerSized(targets) {
    for (const { text, width, height, font } of targets) {
        assert.ok(width >= 44 && height >= 44, `${text} is ${width} × ${height}`);
        assert.ok(font >= 14, `${text} is written at ${font} px`);
    }
}

let server;
before(async () => { server = await serve(); });
after(() => server.close());

if (browsers.includes('chromium')) {
    describe('chromium as a phone', { timeout: hangGuardMs }, () => {
        for (const [width, height] of [[360, 640], [390, 844], [844, 390], [320, 568]]) {
            test(`at ${width} × ${height} no menu, box or line lies over the pad, played by taps to the end`, () =>
                withGame('chromium', server.url, { width, height, phone: true }, async ({ page }) => {
                    await tap(page, '#mnuFile .menu-title');
                    assert.ok(await shown(page, '#mnuExit'));
                    await assertClearOfPad(page, ['#mnuFile .menu-popup', '#mnuFile .menu-title'], '文件');
                    assertFingerSized(await menuTargets(page));
                    await tap(page, '#mnuHelp .menu-title');
                    assert.ok(await shown(page, '#mnuTopic'));
                    await assertClearOfPad(page, ['#mnuHelp .menu-popup', '#mnuHelp .menu-title'], '帮助');
                    assertFingerSized(await menuTargets(page));

                    await tap(page, '#mnuTopic');
                    await waitFor(() => dialog(page), 'no help box');
                    await assertClearOfPad(page, ['#box'], 'the help box');
                    await tap(page, '#box-ok');
                    assert.equal(await dialog(page), null);

                    const deadline = Date.now() + 150000;
                    while ((await dialog(page)) === null) {
                        assert.ok(Date.now() < deadline, 'the game did not end');
                        for (let i = 0; i < 10; ++i) await tap(page, '#padDown');
                    }
                    assert.deepEqual(await dialog(page), ['游戏结束', '您是否继续玩游戏？']);
                    await assertClearOfPad(page, ['#box', '#box-yes', '#box-no'], 'the end box');
                    await tap(page, '#box-no');
                    await waitFor(() => shown(page, '#ended'), 'no line says the game has ended');
                    await assertClearOfPad(page, ['#ended', '#newGame'], 'the line after the end');
                }));
        }
    });
}
