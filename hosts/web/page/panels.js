// SPDX-License-Identifier: GPL-3.0-or-later
// The two panels and the score: their canvases hold exactly the device pixels
// they are shown in, and take the module's queued fills where the game lets
// events be processed, as a desktop panel repaints only then.
'use strict';

import { description } from './description.js';
import { logic } from './logic.js';

export const canvases = [document.getElementById('picPlay'), document.getElementById('picNext')];
// Desynchronized canvases reach the screen without a full compositor
// frame of the page, which halves the processor time of a fall step.
const contexts = canvases.map((canvas) =>
    canvas.getContext('2d', { alpha: false, desynchronized: true }));
const scoreLabel = document.getElementById('lblFenShu');

// The canvases take the panel colour at once so they never show black.
const panelBackColor = description.panelBackColor;
for (const [index, context] of contexts.entries()) {
    context.fillStyle = panelBackColor;
    context.fillRect(0, 0, canvases[index].width, canvases[index].height);
}

export const focusBoard = () => canvases[0].focus({ preventScroll: true });

// Tab and Shift+Tab move the focus between the two panels, and the end
// line's button while it shows.
const newGame = document.getElementById('newGame');
export function moveFocus(backwards) {
    const stops = newGame.checkVisibility() ? [...canvases, newGame] : canvases;
    const at = Math.max(stops.indexOf(document.activeElement), 0);
    stops[(at + (backwards ? -1 : 1) + stops.length) % stops.length].focus({ preventScroll: true });
}
canvases[0].addEventListener('pointerdown', (event) => {
    event.preventDefault();
    focusBoard();
});

export function measureCanvas(index, height) {
    present();
    const canvas = canvases[index];
    const { width, height: tall } = tarnibDevicePixels.size(canvas);
    if (canvas.width !== width || canvas.height !== tall) {
        canvas.width = width;
        canvas.height = tall;
        contexts[index].fillStyle = panelBackColor;
        contexts[index].fillRect(0, 0, width, tall);
        fillStyles[index] = -1;
    }
    return height ? canvas.height : canvas.width;
}

// A piece taken out for a test and put back before the next processing,
// pauses included, is never seen missing. Each queued fill is canvas, x, y,
// width, height, colour (0xRRGGBB).
const fillStyles = [-1, -1];
// A fall step sets a handful of colours over and over; each is spelt once.
const colorNames = new Map();
function colorName(color) {
    let name = colorNames.get(color);
    if (name === undefined) {
        name = '#' + color.toString(16).padStart(6, '0');
        colorNames.set(color, name);
    }
    return name;
}

export function present() {
    const count = logic.takeFillCount();
    const drawn = logic.fills;
    for (let i = 0; i < count * 6; i += 6) {
        const index = drawn[i];
        const color = drawn[i + 5];
        const context = contexts[index];
        if (fillStyles[index] !== color) {
            fillStyles[index] = color;
            context.fillStyle = colorName(color);
        }
        context.fillRect(drawn[i + 1], drawn[i + 2], drawn[i + 3], drawn[i + 4]);
    }
}

// A canvas no longer shown at the device pixels it holds (a phone turned
// round, a zoom) is resampled until the game measures and redraws it.
export const layoutChanged = () => canvases.some((canvas) => {
    const { width, height } = tarnibDevicePixels.size(canvas);
    return width !== canvas.width || height !== canvas.height;
});

export function setScoreText(text) {
    scoreLabel.textContent = text;
}
export const scoreText = () => scoreLabel.textContent;

canvases.forEach(tarnibDevicePixels.watch);
focusBoard();

// The end of a game is said as the score is, politely.
const announcement = document.getElementById('announcement');
export function announce(text) {
    announcement.textContent = text;
}
