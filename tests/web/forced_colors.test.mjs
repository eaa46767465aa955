// SPDX-License-Identifier: GPL-3.0-or-later
// High contrast (forced colours), light and dark: the preview keeps the
// panels' own colour around the piece, both panels keep their sunken frames,
// and the menu bar's keyboard highlight and the focused item show an outline.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { browsers, hangGuardMs, readScreen, serve } from './harness.mjs';
import { pressAlt, withGame } from './game.mjs';

let server;
before(async () => { server = await serve(); });
after(() => server.close());

// Chromium emulates the mode; Firefox enters it when it overrides the page's
// colours with its own.
const schemes = {
    light: { background: '#ffffff', foreground: '#000000' },
    dark: { background: '#000000', foreground: '#ffffff' },
};
function forcedColors(name, scheme) {
    if (name === 'firefox') {
        return {
            firefoxPrefs: {
                'browser.display.document_color_use': 2,
                'browser.display.use_system_colors': false,
                'browser.display.background_color': schemes[scheme].background,
                'browser.display.foreground_color': schemes[scheme].foreground,
            },
        };
    }
    // Puppeteer's own call refuses this feature; the protocol takes it.
    return {
        prepare: async (page) => (await page.createCDPSession()).send('Emulation.setEmulatedMedia', {
            features: [{ name: 'forced-colors', value: 'active' }, { name: 'prefers-color-scheme', value: scheme }],
        }),
    };
}

// The outer line of a sunken frame: dark grey at the top-left corner, the
// inner line darker just inside it, white at the far corner.
const frameColors = { outer: [0x9f, 0x9f, 0x9f], inner: [0x76, 0x76, 0x76], far: [0xff, 0xff, 0xff] };

const outlined = (page, selector) => page.$eval(selector, (element) => {
    const style = getComputedStyle(element);
    return style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 1 &&
        style.outlineColor !== 'rgba(0, 0, 0, 0)';
});

for (const name of browsers) {
    describe(name, { timeout: hangGuardMs }, () => {
        for (const scheme of Object.keys(schemes)) {
            test(`in forced colours, ${scheme}, the panels keep their colour and frames and the menus show where the keyboard is`, () =>
                withGame(name, server.url, forcedColors(name, scheme), async ({ page }) => {
                    assert.ok(await page.evaluate(() => matchMedia('(forced-colors: active)').matches),
                        'the browser is not in forced colours');
                    const corner = await page.$eval('#picNext', (canvas) =>
                        [...canvas.getContext('2d').getImageData(0, 0, 1, 1).data.slice(0, 3)]);
                    assert.deepEqual(corner, [0, 0, 255], 'the preview is not the panels\' blue');

                    const frame = await page.$eval('#picNext-frame', (element) => {
                        const { left, top, right, bottom } = element.getBoundingClientRect();
                        return { left, top, right, bottom };
                    });
                    const screen = await readScreen(page);
                    const at = (x, y) => [...screen.at(Math.round(x), Math.round(y))];
                    assert.deepEqual({
                        outer: at(frame.left, frame.top),
                        inner: at(frame.left + 1, frame.top + 1),
                        far: at(frame.right - 1, frame.bottom - 1),
                    }, frameColors);

                    await pressAlt(page);
                    assert.ok(await outlined(page, '.menu-title.highlighted'), 'the highlighted title has no outline');
                    await page.keyboard.press('ArrowDown');
                    // Headless Firefox never gives its document the focus, so
                    // nothing there matches :focus.
                    if (await page.evaluate(() => document.hasFocus())) {
                        assert.ok(await outlined(page, '.menu-popup button:focus'), 'the focused item has no outline');
                    }
                    await page.keyboard.press('Escape');
                }));
        }
    });
}
