// Keeps the site for use without a network: every file the page loads is
// fetched from the network when there is one (and kept), and read from the
// kept copies when there is none.
"use strict";
const CACHE = "klangvirke";
const SITE = [
  "./", "index.html", "page.js", "page.css", "manifest.webmanifest",
  "klangvirke-simd.js", "klangvirke-simd.wasm", "klangvirke-scalar.js", "klangvirke-scalar.wasm",
  "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
  "dk.klangvirke.Klangvirke.svg", "icon-48.png", "icon-256.png",
];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SITE)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") {
    return;
  }
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    try {
      const response = await fetch(event.request);
      if (response.ok) {
        await cache.put(event.request, response.clone());
      }
      return response;
    } catch (offline) {
      const kept = await cache.match(event.request, { ignoreSearch: true });
      if (kept) {
        return kept;
      }
      throw offline;
    }
  })());
});
