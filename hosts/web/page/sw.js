// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the whole site for offline play. A version caches its files at its
// first visit, in a cache of its own name, and serves them from there first.
// A new version takes over as soon as it has cached itself and deletes the
// old cache, so the load after the one that found it is the new version.
'use strict';

// Build @DIGEST@: a digest of the files, so that any rebuild is a new worker.
const cacheName = 'tarnib-@VERSION@';
const files = [@FILES@];

self.addEventListener('install', (event) => {
    event.waitUntil((async () => {
        const cache = await caches.open(cacheName);
        // Past any copy the browser's own cache might hold of the last version.
        await cache.addAll(['./', ...files].map((file) => new Request(file, { cache: 'reload' })));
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
    event.respondWith((async () => {
        const cached = await caches.match(request, { cacheName, ignoreSearch: true });
        return cached || fetch(request);
    })());
});
