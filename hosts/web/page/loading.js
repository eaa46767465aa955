// SPDX-License-Identifier: GPL-3.0-or-later
// Until the first board the well says that the game is loading; a game that
// cannot load says why in one line there instead. Loaded before the other
// scripts, so that it still speaks when one of them is missing or broken.
'use strict';

const tarnibLoading = (() => {
    const loading = document.getElementById('loading');
    const failed = document.getElementById('loadFailed');
    const board = document.getElementById('picPlay');
    let started = false;
    let saidFirst = false;

    // What could not be fetched or never ran is said over what broke
    // because of it: a browser may report a script that found no page.js
    // before the missing page.js itself, or not report that at all.
    function fail(reason, first = false) {
        if (started || saidFirst || (!failed.hidden && !first)) return;
        saidFirst = first;
        loading.hidden = true;
        board.hidden = true;
        failed.textContent = `游戏无法载入：${reason}。`;
        failed.hidden = false;
    }

    const fileOf = (url) => decodeURIComponent(new URL(url, location.href).pathname.split('/').pop());
    const broken = (url) => `${fileOf(url)} 缺失或有误`;

    // A policy that forbids compiling WebAssembly refuses even an empty module.
    function webAssemblyRefused() {
        try {
            new WebAssembly.Module(new Uint8Array([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]));
            return false;
        } catch {
            return true;
        }
    }

    if (typeof WebAssembly !== 'object') fail('浏览器不支持 WebAssembly');
    else if (webAssemblyRefused()) fail('本站的内容安全策略（Content-Security-Policy）禁止 WebAssembly');

    // A script or the module that could not be fetched, and a script that
    // stopped on an error of its own, are named; what fails inside the
    // module's start is the module.
    window.addEventListener('error', (event) => {
        if (event.target instanceof HTMLScriptElement) fail(broken(event.target.src), true);
        else if (event.filename && !/\/tarnib\.js$/.test(event.filename)) fail(broken(event.filename));
        else fail(broken('tarnib.wasm'));
    }, true);
    window.addEventListener('unhandledrejection', () => fail(broken('tarnib.wasm')));
    // A script that never ran defines nothing by the page's load.
    window.addEventListener('load', () => {
        if (typeof tarnibPage === 'undefined') fail(broken('page.js'), true);
        else if (typeof Module === 'undefined') fail(broken('tarnib.js'), true);
    });

    // The first board is drawn: from here on the game speaks for itself.
    let markStarted = () => {};
    const whenStarted = new Promise((resolve) => {
        markStarted = resolve;
    });
    function done() {
        started = true;
        loading.hidden = true;
        markStarted();
    }

    return { done, whenStarted };
})();
