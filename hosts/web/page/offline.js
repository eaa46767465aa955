// SPDX-License-Identifier: GPL-3.0-or-later
// After one visit the page plays offline: the service worker keeps the whole
// site. It comes once the first board is drawn, when the browser holds all
// that the page loaded, so that it finds the files there. Opened from disk
// the page cannot load at all, so it says how to serve it.
'use strict';

(() => {
    if (location.protocol === 'file:') {
        const line = document.createElement('p');
        line.id = 'fromDisk';
        line.textContent = '本页须经网页服务器打开：在源码目录运行 scripts/web.sh，再访问它给出的地址。';
        document.body.prepend(line);
        document.body.classList.add('from-disk');
        return;
    }
    if (!('serviceWorker' in navigator)) return;
    // A policy that requires Trusted Types takes the worker's address only
    // through a policy; this one is the page's own and reaches nothing else.
    const workerAddress = () => (window.trustedTypes
        ? trustedTypes.createPolicy('tarnib', { createScriptURL: (url) => url }).createScriptURL('sw.js')
        : 'sw.js');
    tarnibLoading.whenStarted.then(() => navigator.serviceWorker.register(workerAddress())).catch(() => {
        // Without a worker the page still plays; it only needs the network.
    });
})();
