// The service worker of Bling Road's page: keeps this build's files so that the
// game starts offline after its first load. scripts/web names the cache after the
// build (@BUILD@ below), so a new build served installs beside the old one and
// replaces it at the next start. Addresses of other origins (ad settings,
// catalogues, their pictures) are never answered from here.
"use strict";
const CACHE = "blingroad-@BUILD@";
const FILES = ["./", "index.html", "manifest.webmanifest", "blingroad.js", "blingroad.wasm", "blingroad.data",
               "icons/blingroad-64.png", "icons/blingroad-256.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("blingroad-") && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== self.location.origin) return;
  // The page's address carries the game's options: any query string is the same page.
  const key = url.pathname.endsWith("/") || url.pathname.endsWith("/index.html") ? "index.html" : event.request;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(key, {ignoreSearch: true}).then((hit) => hit || fetch(event.request))));
});
