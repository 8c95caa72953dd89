// Keeps the game's files so that, once loaded, it starts with no network. The build
// writes its own version below: a new build is a new cache, and the old one goes.
const VERSION = '@VERSION@';
const CACHE = 'forjaria-' + VERSION;
const FILES = ['./', 'index.html', 'forjaria.js', 'forjaria.wasm', 'forjaria.data', 'manifest.webmanifest',
               'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('forjaria-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The page under any address (?store=...) is the one page; other files by name.
  event.respondWith(caches.open(CACHE).then((c) =>
    c.match(event.request, { ignoreSearch: url.pathname.endsWith('/') || url.pathname.endsWith('/index.html') })
      .then((hit) => hit || fetch(event.request))));
});
