// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the game: the canvases, the menus, the boxes, the keyboard
// and the sound. The game's waits come here. It tells the game what holds it
// (an open menu, the menu bar's keyboard mode, a hidden tab) and the game
// waits those out; a box, and a game stopped by 退出, hold it inside the
// wait, as a modal box holds the desktop's.
'use strict';

const tarnibPage = (() => {
    const canvases = [document.getElementById('picPlay'), document.getElementById('picNext')];
    // Desynchronized canvases reach the screen without a full compositor
    // frame of the page, which halves the processor time of a fall step.
    const contexts = canvases.map((canvas) =>
        canvas.getContext('2d', { alpha: false, desynchronized: true }));
    const scoreLabel = document.getElementById('lblFenShu');
    const box = document.getElementById('box');
    const boxTitle = document.getElementById('box-title');
    const boxText = document.getElementById('box-text');
    const boxButtons = {
        yes: document.getElementById('box-yes'),
        no: document.getElementById('box-no'),
        ok: document.getElementById('box-ok'),
    };
    const menus = [...document.querySelectorAll('.menu')];
    // The stylesheet's panel colour is the one every host shows, filled in
    // at build time; the canvases take it at once so they never show black.
    const panelBackColor = getComputedStyle(canvases[0]).backgroundColor;
    for (const [index, context] of contexts.entries()) {
        context.fillStyle = panelBackColor;
        context.fillRect(0, 0, canvases[index].width, canvases[index].height);
    }

    const announcement = document.getElementById('announcement');
    const menuBar = document.querySelector('.menubar');

    let caption = '';
    let helpText = '';
    // The module's side, once attached.
    let module = {
        keyDown: () => false,
        keyTaken: () => true,
        boardSize: () => ({ columns: 0, rows: 0 }),
        boxAnswer: () => null,
        reportHolds: () => {},
        askNewGame: () => {},
        fills: new Int32Array(0),
        takeFillCount: () => 0,
    };
    // Nothing but the loading line answers until the first board is drawn.
    let ready = false;

    // Keys that came while the game could not take them (during a pause)
    // reach it in their order at the next processing of events.
    const queuedKeys = [];
    let takingKeys = false;
    let ended = false;
    let endWaiter = null;
    let firstWait = true;

    // --- Holds -----------------------------------------------------------

    let openMenu = null;
    let highlightedMenu = null;
    let helpOpen = false;
    // The game's continuation while something holds it inside its wait.
    let heldGame = null;
    // Told when a menu, the menu bar or a box begins to hold the game: the
    // fingers down at that moment are done.
    const holdListeners = [];
    function holdBegins() {
        steps.length = 0;
        for (const listener of holdListeners) listener();
    }

    const reportHolds = () =>
        module.reportHolds(openMenu !== null, highlightedMenu !== null, document.hidden);

    // What holds the game inside the wait: the help box, and a game stopped
    // by 退出 until a new one is asked for.
    const heldInside = () => ended || helpOpen;

    // A hold ended: the waits look again at what holds the game.
    function releaseIfFree() {
        wakeWait();
        if (heldInside() || !heldGame) return;
        const resume = heldGame;
        heldGame = null;
        resumeSoon(resume);
    }

    // Goes on with the game once nothing holds it inside the wait, after
    // telling it what else holds it.
    function resumeWhenFree(resume) {
        if (heldInside()) {
            heldGame = resume;
            return;
        }
        reportHolds();
        takingKeys = false;
        resumedAt = performance.now();
        resume();
    }

    // A wait woken by a handler goes on only after the handler has returned,
    // and looks again then: a hold that passes to the next (a menu to its box
    // or to the next menu) leaves no gap in which the game runs.
    const resumeSoon = (resume) => queueMicrotask(() => resumeWhenFree(resume));

    document.addEventListener('visibilitychange', releaseIfFree);

    // A message posted to the page itself comes back as a task of its own at
    // once, where a zero timeout is stretched to 4 ms once timeouts nest.
    const channel = new MessageChannel();
    const yielded = [];
    channel.port1.onmessage = () => yielded.shift()();
    function yieldToBrowser(then) {
        yielded.push(then);
        channel.port2.postMessage(0);
    }

    // --- Waits -----------------------------------------------------------

    // A swipe's steps, each handed to the latch once the game has taken the
    // one before, so that none is overwritten while the game pauses.
    const steps = [];

    function deliverQueuedKey() {
        if (queuedKeys.length > 0) {
            for (const key of queuedKeys.splice(0)) module.keyDown(key.code, key);
            return true;
        }
        if (steps.length === 0 || !module.keyTaken()) return false;
        module.keyDown(steps.shift(), {});
        return true;
    }

    // A page gets its events only between tasks, so processing them means
    // giving the browser a turn, and each turn costs a task and a resumption
    // of the game. Right after a wait the browser has just had its turn, and
    // a key since then wakes the wait that follows, so the game goes on at
    // once unless it has run for a while without one.
    const turnIntervalMs = 10;
    let resumedAt = 0;

    function processEventsAtOnce() {
        present();
        if (heldInside() || performance.now() - resumedAt > turnIntervalMs) return false;
        deliverQueuedKey();
        reportHolds();
        return true;
    }

    // The game's waits suspend it; each is given the game's continuation,
    // called once when it is to go on. Calls and timers alone, no promises:
    // a fall step wakes the page two or three times a second.
    function processEvents(resume) {
        present();
        takingKeys = true;
        deliverQueuedKey();
        yieldToBrowser(() => resumeWhenFree(resume));
    }

    // The wait in progress: its continuation, until a key, a hold's end or
    // its deadline wakes it.
    let waiting = null;
    let waitTimer = 0;

    function wakeWait() {
        if (!waiting) return;
        const resume = waiting;
        waiting = null;
        clearTimeout(waitTimer);
        resumeSoon(resume);
    }

    function waitForEvents(deadlineMs, resume) {
        present();
        takingKeys = true;
        // The benchmark times the start up to this mark.
        if (firstWait) {
            firstWait = false;
            ready = true;
            menuBar.inert = false;
            tarnibLoading.done();
            requestAnimationFrame(() => performance.mark('tarnib-first-board'));
        }
        if (deliverQueuedKey()) {
            resumeWhenFree(resume);
            return;
        }
        const delay = deadlineMs - performance.now();
        if (!(delay > 0)) {
            yieldToBrowser(() => resumeWhenFree(resume));
            return;
        }
        waiting = resume;
        // Timers count whole milliseconds and would cut the fraction, waking
        // just before the deadline. A wait with no deadline ends at a key or
        // a hold's end.
        if (delay !== Infinity) waitTimer = setTimeout(wakeWait, Math.ceil(delay));
    }

    function sleepUntil(deadlineMs, resume) {
        const delay = Math.ceil(deadlineMs - performance.now());
        setTimeout(() => {
            resumedAt = performance.now();
            resume();
        }, Math.max(0, delay));
    }

    // --- Keys ------------------------------------------------------------

    // Every key-down of the window goes to the game, which keeps what it
    // keeps; the page then handles the key as it would have.
    function latch({ keyCode: code, shiftKey, ctrlKey, altKey }) {
        if (ended) return;
        if (!takingKeys) {
            queuedKeys.push({ code, shiftKey, ctrlKey, altKey });
            return;
        }
        module.keyDown(code, { shiftKey, ctrlKey, altKey });
        wakeWait();
    }

    function deliverStep() {
        if (!takingKeys || !deliverQueuedKey()) return;
        wakeWait();
    }

    const arrowKeys = new Set([37, 38, 39, 40]);
    // Alt pressed and released with no key between starts the menu bar's
    // keyboard mode, as on the desktop.
    let altAlone = false;

    // The window sees every key first, as with key preview on the desktop.
    document.addEventListener('keydown', (event) => {
        startSound();
        altAlone = event.key === 'Alt' && !event.repeat;
        // Firefox would show its own menu bar at Alt.
        if (event.key === 'Alt' || event.key === 'F1') event.preventDefault();
        if (box.open || !ready) return;
        if (openMenu === null && highlightedMenu === null) latch(event);
        const item = itemOfShortcut(event);
        if (item) {
            event.preventDefault();
            leaveMenus(false);
            item.click();
            return;
        }
        if (openMenu !== null) {
            menuKey(event);
            return;
        }
        if (highlightedMenu !== null) {
            menuBarKey(event);
            return;
        }
        if (event.altKey && !event.ctrlKey) {
            const menu = menuOfAccessKey(event.key);
            if (menu) {
                event.preventDefault();
                showMenu(menu, true);
                return;
            }
        }
        if (event.key === 'Tab') {
            event.preventDefault();
            moveFocus();
            return;
        }
        if (arrowKeys.has(event.keyCode)) event.preventDefault();
    });

    document.addEventListener('keyup', (event) => {
        if (event.key !== 'Alt') return;
        event.preventDefault();
        if (!altAlone || box.open || !ready) return;
        altAlone = false;
        if (openMenu !== null || highlightedMenu !== null) leaveMenus(true);
        else highlightMenu(menus[0]);
    });

    // The touch pad: a key-down as far as the game can tell. False while a
    // menu or a box has the game.
    const touchHeld = () => !ready || box.open || openMenu !== null || highlightedMenu !== null;

    function pressKey(code) {
        startSound();
        if (touchHeld()) return false;
        latch({ keyCode: code });
        return true;
    }

    // A step of a swipe on the well, or its tap.
    function queueStep(code) {
        startSound();
        if (touchHeld()) return false;
        steps.push(code);
        deliverStep();
        return true;
    }

    const focusBoard = () => canvases[0].focus({ preventScroll: true });

    // Tab and Shift+Tab move the focus between the two panels only.
    function moveFocus() {
        const next = document.activeElement === canvases[0] ? canvases[1] : canvases[0];
        next.focus({ preventScroll: true });
    }
    canvases[0].addEventListener('pointerdown', (event) => {
        event.preventDefault();
        focusBoard();
    });

    // --- Menus -----------------------------------------------------------

    const titleOf = (menu) => menu.querySelector('.menu-title');
    const popupOf = (menu) => menu.querySelector('.menu-popup');
    const menuOfAccessKey = (key) =>
        menus.find((menu) => titleOf(menu).dataset.accessKey === key.toUpperCase());
    const items = [...document.querySelectorAll('.menu-popup [data-command]')];
    const itemOfShortcut = (event) => items.find((item) => Number(item.dataset.shortcutKey) === event.keyCode &&
        (item.dataset.shortcutCtrl === 'true') === event.ctrlKey);

    function showMenu(menu, focusItem) {
        // The next menu holds before the last lets go.
        const previous = openMenu;
        openMenu = menu;
        if (previous && previous !== menu) {
            titleOf(previous).setAttribute('aria-expanded', 'false');
            popupOf(previous).hidden = true;
        }
        unhighlightMenu();
        holdBegins();
        titleOf(menu).setAttribute('aria-expanded', 'true');
        popupOf(menu).hidden = false;
        if (focusItem) popupOf(menu).querySelector('button').focus();
    }

    function hideMenu(refocus) {
        if (!openMenu) return;
        titleOf(openMenu).setAttribute('aria-expanded', 'false');
        popupOf(openMenu).hidden = true;
        openMenu = null;
        if (refocus) focusBoard();
        releaseIfFree();
    }

    // The menu bar's keyboard mode: a title is highlighted, no menu is open.
    function highlightMenu(menu) {
        unhighlightMenu();
        highlightedMenu = menu;
        holdBegins();
        titleOf(menu).classList.add('highlighted');
        titleOf(menu).focus({ preventScroll: true });
    }

    function unhighlightMenu() {
        if (!highlightedMenu) return;
        titleOf(highlightedMenu).classList.remove('highlighted');
        highlightedMenu = null;
        releaseIfFree();
    }

    // Ends the keyboard mode and closes any menu, however either began.
    function leaveMenus(refocus) {
        const wasActive = openMenu !== null || highlightedMenu !== null;
        hideMenu(false);
        unhighlightMenu();
        if (refocus && wasActive) focusBoard();
    }

    function menuBarKey(event) {
        const index = menus.indexOf(highlightedMenu);
        switch (event.key) {
            case 'Escape':
                leaveMenus(true);
                break;
            case 'Tab':
                break;
            case 'ArrowLeft':
            case 'ArrowRight': {
                const step = event.key === 'ArrowLeft' ? -1 : 1;
                highlightMenu(menus[(index + step + menus.length) % menus.length]);
                break;
            }
            case 'ArrowUp':
            case 'ArrowDown':
            case 'Enter':
            case ' ':
                showMenu(highlightedMenu, true);
                break;
            default: {
                const menu = menuOfAccessKey(event.key);
                if (!menu) return;
                showMenu(menu, true);
            }
        }
        event.preventDefault();
    }

    function menuKey(event) {
        const index = menus.indexOf(openMenu);
        const items = [...popupOf(openMenu).querySelectorAll('button')];
        const at = items.indexOf(document.activeElement);
        switch (event.key) {
            case 'Escape':
                hideMenu(true);
                break;
            case 'Tab':
                // The focus stays in the menu, as it stays in the game.
                break;
            case 'ArrowLeft':
            case 'ArrowRight': {
                const step = event.key === 'ArrowLeft' ? -1 : 1;
                showMenu(menus[(index + step + menus.length) % menus.length], true);
                break;
            }
            case 'ArrowUp':
            case 'ArrowDown': {
                const step = event.key === 'ArrowUp' ? -1 : 1;
                items[(Math.max(at, 0) + step + items.length) % items.length].focus();
                break;
            }
            case 'Enter':
            case ' ':
                (items[at] || items[0]).click();
                break;
            default:
                return;
        }
        event.preventDefault();
    }

    // A title opens and closes its menu at the press of any pointer, as the
    // desktop's do, so passing from one menu to the other by a tap leaves no
    // moment in which neither holds the game. A click with no press before
    // it (a screen reader's) does the same.
    for (const menu of menus) {
        const toggle = () => {
            if (openMenu === menu) hideMenu(true);
            else showMenu(menu, false);
        };
        titleOf(menu).addEventListener('pointerdown', (event) => {
            if (event.button !== 0) return;
            event.preventDefault();
            toggle();
        });
        titleOf(menu).addEventListener('click', (event) => {
            if (event.detail === 0) toggle();
        });
        // A finger's tap enters the title too, and must not open it twice.
        titleOf(menu).addEventListener('pointerenter', (event) => {
            if (event.pointerType !== 'mouse') return;
            if (openMenu && openMenu !== menu) showMenu(menu, false);
        });
    }

    // A press outside the menus while one is open or the bar is highlighted
    // only closes it: the well, the pad and the buttons never see it, nor
    // the click that follows.
    let swallowClick = false;
    document.addEventListener('pointerdown', (event) => {
        swallowClick = false;
        if (openMenu === null && highlightedMenu === null) return;
        if (event.target.closest && event.target.closest('.menu-title, .menu-popup')) return;
        leaveMenus(true);
        event.preventDefault();
        event.stopPropagation();
        swallowClick = true;
    }, true);
    document.addEventListener('click', (event) => {
        if (!swallowClick) return;
        swallowClick = false;
        event.preventDefault();
        event.stopPropagation();
    }, true);
    // The desktop's menu bar leaves its mode when the window loses the focus.
    window.addEventListener('blur', () => leaveMenus(false));

    const commands = { Exit: () => stop(), Topic: () => showHelp() };
    for (const item of items) {
        item.addEventListener('click', () => {
            leaveMenus(false);
            commands[item.dataset.command]();
        });
    }

    function showHelp() {
        if (helpOpen || ended) return;
        helpOpen = true;
        showBox('help', caption, helpText, ['ok']).then(() => {
            helpOpen = false;
            focusBoard();
            releaseIfFree();
        });
    }

    // --- Boxes -----------------------------------------------------------

    // Shows the modal box with the given buttons; resolves with the one chosen.
    // What answers it is the game's word (kind: 'help' or 'question').
    function showBox(kind, title, text, buttons) {
        boxTitle.textContent = title;
        boxText.textContent = text;
        for (const [name, button] of Object.entries(boxButtons)) {
            button.hidden = !buttons.includes(name);
        }
        const shown = buttons.map((name) => boxButtons[name]);
        holdBegins();
        return new Promise((resolve) => {
            const answer = (name) => {
                box.removeEventListener('click', onClick);
                window.removeEventListener('keydown', onKey, true);
                box.removeEventListener('cancel', onCancel);
                box.close();
                resolve(name);
            };
            const consult = (input, button) => {
                const chosen = module.boxAnswer(kind, input, button.value);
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
            shown[0].focus();
        });
    }

    async function askYesNo(title, prompt) {
        present();
        announce(`${title}。${scoreLabel.textContent}`);
        const answer = await showBox('question', title, prompt, ['yes', 'no']);
        focusBoard();
        resumedAt = performance.now();
        return answer === 'yes';
    }

    // --- Ending ----------------------------------------------------------

    // 退出 stops the game where it stands: its waits hold until the player
    // asks for a new game, which then starts in place of it.
    function stop() {
        if (ended) return;
        present();
        ended = true;
        document.getElementById('ended').hidden = false;
        announce(document.getElementById('ended').firstElementChild.textContent);
    }

    // The game has ended at the player's No: resolves when a new one is
    // asked for.
    function end() {
        stop();
        return new Promise((resolve) => {
            endWaiter = resolve;
        });
    }

    document.getElementById('newGame').addEventListener('click', () => {
        if (!ended) return;
        ended = false;
        document.getElementById('ended').hidden = true;
        announce('');
        queuedKeys.length = 0;
        steps.length = 0;
        focusBoard();
        if (endWaiter) {
            endWaiter();
            endWaiter = null;
        } else {
            module.askNewGame();
        }
        releaseIfFree();
    });

    // --- Sound -----------------------------------------------------------

    // Browsers allow sound only after a key or a click. The context sleeps
    // between tones so that it costs nothing while the game is quiet.
    let audio = null;
    let tonesPlaying = 0;

    function startSound() {
        if (audio || typeof AudioContext === 'undefined') return;
        audio = new AudioContext();
        audio.suspend();
    }
    document.addEventListener('pointerdown', startSound);

    function beep() {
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

    // --- Drawing ---------------------------------------------------------

    // Holds exactly the device pixels the canvas is shown in.
    function measureCanvas(index, height) {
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

    // Drawing reaches the canvases only where the game lets events be
    // processed, as a desktop panel repaints only then: a piece taken out for
    // a test and put back before that, pauses included, is never seen missing.
    // The module queues the fills; each is canvas, x, y, width, height,
    // colour (0x00BBGGRR).
    const fillStyles = [-1, -1];
    // A fall step sets a handful of colours over and over; each is spelt once.
    const colorNames = new Map();
    function colorName(color) {
        let name = colorNames.get(color);
        if (name === undefined) {
            const rgb = ((color & 0xff) << 16) | (color & 0xff00) | ((color >> 16) & 0xff);
            name = '#' + rgb.toString(16).padStart(6, '0');
            colorNames.set(color, name);
        }
        return name;
    }

    function present() {
        const count = module.takeFillCount();
        const drawn = module.fills;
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
    function layoutChanged() {
        return canvases.some((canvas) => {
            const { width, height } = tarnibDevicePixels.size(canvas);
            return width !== canvas.width || height !== canvas.height;
        });
    }

    function setScoreText(text) {
        scoreLabel.textContent = text;
    }

    // The end of a game is said as the score is, politely.
    function announce(text) {
        announcement.textContent = text;
    }

    // The module's side: its key latch, its mark that the layout moved, and
    // its queue of fills.
    function attach(captionText, help, moduleSide) {
        caption = captionText;
        helpText = help;
        module = moduleSide;
        tarnibDevicePixels.whenMoved(module.markLayoutMoved);
        focusBoard();
    }

    // The browser's form of seeding from the clock: performance.now() at the
    // start would give the first game of a load one of a few hundred seeds.
    const randomSeed = () => crypto.getRandomValues(new Uint32Array(1))[0];

    canvases.forEach(tarnibDevicePixels.watch);
    focusBoard();

    return {
        attach,
        processEventsAtOnce,
        processEvents,
        waitForEvents,
        sleepUntil,
        beep,
        setScoreText,
        askYesNo,
        pressKey,
        queueStep,
        boardSize: () => module.boardSize(),
        onHoldBegin: (listener) => holdListeners.push(listener),
        measureCanvas,
        layoutChanged,
        present,
        end,
        randomSeed,
    };
})();
