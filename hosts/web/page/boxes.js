// SPDX-License-Identifier: GPL-3.0-or-later
// The modal box, shown as the logic describes it: its title, text, icon,
// buttons and the button that has the focus first. What answers it is the
// logic's word too.
'use strict';

import { announce, focusBoard, present, scoreText } from './panels.js';
import { holdBegins, holds, markResumed, releaseIfFree } from './waits.js';

const box = document.getElementById('box');
const boxTitle = document.getElementById('box-title');
const boxText = document.getElementById('box-text');
const boxIcon = box.querySelector('.box-icon');
const boxButtons = {
    yes: document.getElementById('box-yes'),
    no: document.getElementById('box-no'),
    ok: document.getElementById('box-ok'),
};

export const boxOpen = () => box.open;

// Resolves with the name of the button chosen. A box is {title, text, icon,
// buttons, defaultButton, answer(input, target) -> button name or null}.
function showBox({ title, text, icon, buttons, defaultButton, answer: chosenBy }) {
    boxTitle.textContent = title;
    boxText.textContent = text;
    boxIcon.style.display = icon === 'question' ? '' : 'none';
    for (const [name, button] of Object.entries(boxButtons)) {
        button.hidden = !buttons.includes(name);
    }
    const shown = buttons.map((name) => boxButtons[name]);
    holds.boxOpen = true;
    holdBegins();
    return new Promise((resolve) => {
        const answer = (name) => {
            box.removeEventListener('click', onClick);
            window.removeEventListener('keydown', onKey, true);
            box.removeEventListener('cancel', onCancel);
            box.close();
            holds.boxOpen = false;
            resolve(name);
        };
        const consult = (input, button) => {
            const chosen = chosenBy(input, button.value);
            if (chosen) answer(chosen);
        };
        const onClick = (event) => {
            const button = event.target.closest('button');
            if (button && !button.hidden) consult('click', button);
        };
        // No key goes on to the game while the box is open: Return, a
        // button's letter and Escape answer as the game says, Tab moves
        // between the buttons. Other keys are left to the browser.
        const onKey = (event) => {
            const focused = shown.indexOf(document.activeElement);
            const target = shown[Math.max(focused, 0)];
            const byLetter = shown.find((button) =>
                button.dataset.accessKey === event.key.toUpperCase());
            event.stopPropagation();
            if (event.key === 'Enter' || event.key === ' ') {
                consult('return', target);
            } else if (byLetter && !event.ctrlKey && !event.metaKey) {
                consult('accessKey', byLetter);
            } else if (event.key === 'Escape') {
                consult('escape', target);
            } else if (event.key === 'Tab') {
                const step = event.shiftKey ? -1 : 1;
                shown[(Math.max(focused, 0) + step + shown.length) % shown.length].focus();
            } else {
                return;
            }
            event.preventDefault();
        };
        // The browser's own close (a phone's back gesture, say).
        const onCancel = (event) => {
            event.preventDefault();
            consult('closeButton', shown[0]);
        };
        box.addEventListener('click', onClick);
        window.addEventListener('keydown', onKey, true);
        box.addEventListener('cancel', onCancel);
        box.showModal();
        boxButtons[defaultButton].focus();
    });
}

// The help box, shown while the game waits, holds it inside that wait.
export async function showHelp(help) {
    if (holds.boxOpen || holds.ended) return;
    await showBox(help);
    focusBoard();
    releaseIfFree();
}

// A box the game asks, with the game suspended until it is answered.
export async function ask(question) {
    present();
    announce(`${question.title}。${scoreText()}`);
    const answer = await showBox(question);
    focusBoard();
    markResumed();
    return answer;
}
