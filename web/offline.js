// The offline copy: the page, its loader, module and data are kept in the browser's cache, so the game added to a
// home screen starts without a network. Each build is its own cache; a new one replaces the old on activation.
"use strict";
const CACHE = "trailknot-@TRAILKNOT_WEB_BUILD@";
const FILES = ["./", "index.html", "trailknot.js", "trailknot.wasm", "trailknot.data", "manifest.webmanifest", "icon.svg"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("trailknot-") && name !== CACHE)
                                      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The network first, so a new build is picked up; the cache when there is none.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  const url = new URL(event.request.url);
  if (url.origin !== location.origin) return;
  event.respondWith(fetch(event.request)
    .then((response) => {
      if (response.ok && url.search === "") {
        const copy = response.clone();
        caches.open(CACHE).then((cache) => cache.put(event.request, copy));
      }
      return response;
    })
    .catch(() => caches.match(event.request, {ignoreSearch: true})));
});
