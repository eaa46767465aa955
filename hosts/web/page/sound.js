// SPDX-License-Identifier: GPL-3.0-or-later
// The beep. Browsers allow sound only after a key or a click. The context
// sleeps between tones so that it costs nothing while the game is quiet.
'use strict';

import { onIdle } from './waits.js';

let audio = null;
let wanted = false;
let tonesPlaying = 0;

// Starting a context takes tens of milliseconds, so the first key or tap
// starts it only once the game has shown what the key did and waits again,
// past the frame that shows it. The page keeps the player's activation.
export function startSound() {
    if (audio || wanted || typeof AudioContext === 'undefined') return;
    wanted = true;
    onIdle(() => requestAnimationFrame(() => setTimeout(() => {
        audio = new AudioContext();
        audio.suspend();
    })));
}
document.addEventListener('pointerdown', startSound);

export function beep() {
    if (!audio) return;
    audio.resume();
    const start = audio.currentTime + 0.01;
    const oscillator = new OscillatorNode(audio, { type: 'square', frequency: 880 });
    const gain = new GainNode(audio, { gain: 0 });
    gain.gain.setValueAtTime(0.08, start);
    gain.gain.setTargetAtTime(0, start + 0.06, 0.01);
    oscillator.connect(gain).connect(audio.destination);
    oscillator.start(start);
    oscillator.stop(start + 0.12);
    ++tonesPlaying;
    oscillator.onended = () => {
        if (--tonesPlaying === 0) audio.suspend();
    };
}
