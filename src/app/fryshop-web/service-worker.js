// FryShop's service worker: keeps one build of the game whole, so that the game starts and
// plays without the network once it has been opened. The build's files are listed below
// when the build is made; all of them are fetched at install and answered from the cache,
// the page included. A new build's worker installs beside the old one and waits: the page
// lets it take over when the game next starts, before it loads anything.
'use strict';
const build = {{build-id}};
const kept = {{kept}};
const cacheName = 'fryshop-' + build;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    // The page must be this build's: one fetched as the host switches to a newer build
    // names that build's files, and the worker of that build will keep it.
    // (A file named by its hash is the same wherever it comes from: the browser's cache will do.)
    await cache.addAll(kept.map((url) => new Request(url, {cache: /\.[0-9a-f]{10}\./.test(url) ? 'default' : 'no-cache'})));
    const page = await (await cache.match('./')).text();
    if (!page.includes(`"id":"${build}"`)) {
      await caches.delete(cacheName);
      throw new Error('the page fetched belongs to another build');
    }
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('fryshop-') && name !== cacheName) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The page asks a waiting worker to take over (at the game's start).
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The game's page, whatever its address asks for (?lang=ko), is the build's page.
  const scope = new URL(self.registration.scope).pathname;
  const path = new URL(request.url).pathname;
  const page = request.mode === 'navigate' && (path === scope || path === scope + 'index.html');
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    const found = page ? await cache.match('./') : await cache.match(request, {ignoreSearch: true});
    return found || fetch(request);
  })());
});
