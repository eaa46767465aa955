// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the whole site for offline play. A build caches its files at its
// first visit, in a cache of its own name, and serves them from there first.
// The first build a browser sees takes its files from the browser's own
// cache, where the page has just loaded them, so a first visit downloads
// each file once. A new build fetches its files anew, takes over as soon
// as it has cached them and deletes the old cache, so the load after the
// one that found it is the new build.
'use strict';

// Named by the version and a digest of the files, so that a rebuild at the
// same version is a new worker with a cache of its own: the old worker goes
// on serving its whole build until the new one has all of its own.
const cacheName = 'tarnib-@VERSION@-@DIGEST@';
const files = [@FILES@];
// The start page is kept once, under the site's own address.
const startPage = './';

self.addEventListener('install', (event) => {
    event.waitUntil((async () => {
        const older = (await caches.keys()).some((name) => name !== cacheName && name.startsWith('tarnib-'));
        // Past any copy the browser's own cache might hold of the last build.
        const mode = older || self.registration.active ? 'no-cache' : 'force-cache';
        const cache = await caches.open(cacheName);
        await cache.addAll([startPage, ...files].map((file) => new Request(file, { cache: mode })));
        await self.skipWaiting();
    })());
});

self.addEventListener('activate', (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys()) {
            if (name !== cacheName && name.startsWith('tarnib-')) await caches.delete(name);
        }
        await self.clients.claim();
    })());
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope)) return;
    const path = new URL(request.url).pathname;
    const asStart = path === new URL('index.html', self.registration.scope).pathname;
    event.respondWith((async () =>
        (await caches.match(asStart ? startPage : request, { cacheName, ignoreSearch: true })) ?? fetch(request))());
});
