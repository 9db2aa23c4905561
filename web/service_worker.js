// The site's service worker: it keeps the files of one build in a cache named by the
// build's version and answers the site's requests from it, so that the page runs without a
// network once it has been visited. A new build writes a new version here, so the browser
// finds a new worker; that one caches the new build's files, takes over and drops the old
// cache. The build fills in the version and the list of files.
const kVersion = '@VERSION@';
const kFiles = ['@FILES@'];
const kCache = 'umlaufwerk-' + kVersion;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache)
    .then((cache) => cache.addAll(kFiles.map((file) => new Request(file, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith('umlaufwerk-') && name !== kCache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The site's files by their name in the site's folder; the folder itself is index.html,
// whatever words its address carries.
self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  const folder = new URL(self.registration.scope).pathname;
  if (event.request.method !== 'GET' || url.origin !== self.location.origin ||
      !url.pathname.startsWith(folder)) {
    return;
  }
  const name = url.pathname.slice(folder.length) || 'index.html';
  if (!kFiles.includes(name)) return;
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(name))
    .then((kept) => kept ?? fetch(event.request)));
});
