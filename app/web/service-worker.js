// The page without the network: at the first visit every file of the build goes into a cache
// named after the build, and from then on the page, the program and the assets come from there.
// A new build brings a new worker (its version differs), which fills a cache of its own and takes
// over only once no page of the old build is open, then drops the old caches: a page never mixes
// the files of two builds. The build writes the version, the file list and the large pictures'
// files with their SHA-256 below.
const VERSION = '@VERSION@';
const LARGE = @LARGE@;
const FILES = (@FILES@).filter((name) => !(name in LARGE));
const CACHE = 'tenkoro-' + VERSION;

self.addEventListener('install', (event) => {
  // Asked of the server afresh (or confirmed unchanged), never taken from an older download.
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((name) => new Request(name, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('tenkoro-') && name !== CACHE)
                                      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page's own address (with or without a query) is its index.html.
function cachedName(request) {
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return null;
  const scope = new URL(self.registration.scope);
  const name = url.pathname.startsWith(scope.pathname) ? url.pathname.slice(scope.pathname.length) : null;
  if (name === '' || request.mode === 'navigate') return 'index.html';
  return FILES.includes(name) || name in LARGE ? name : null;
}

self.addEventListener('fetch', (event) => {
  const name = event.request.method === 'GET' ? cachedName(event.request) : null;
  if (!name) return;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(name))
    .then((found) => found || fetch(event.request)));
});

// The large pictures stay out of the first visit: a page on a screen that reads them asks,
// once the game runs, for them to be kept in this build's cache, and at its next start whether
// they are there. They are kept only as this build made them (the server may hold a newer
// build by then) and only while this worker is the active one.
const active = () => self.registration.active === self.serviceWorker;

async function largeKept() {
  const found = await Promise.all(Object.keys(LARGE).map((name) =>
    caches.match(name, { cacheName: CACHE })));
  return found.every((answer) => answer !== undefined);
}

async function sha256(answer) {
  const digest = await crypto.subtle.digest('SHA-256', await answer.clone().arrayBuffer());
  return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

async function keepLarge() {
  if (await largeKept()) return true;
  const names = Object.keys(LARGE);
  const answers = await Promise.all(names.map((name) =>
    fetch(new Request(name, { cache: 'no-cache' }))));
  if (!answers.every((answer) => answer.ok)) return false;
  const sums = await Promise.all(answers.map(sha256));
  if (names.some((name, i) => sums[i] !== LARGE[name])) return false;
  if (!active()) return false;
  const cache = await caches.open(CACHE);
  await Promise.all(names.map((name, i) => cache.put(name, answers[i])));
  // A newer build took over meanwhile and dropped this cache: it goes again.
  if (active()) return true;
  await caches.delete(CACHE);
  return false;
}

self.addEventListener('message', (event) => {
  const asked = event.data === 'keep large pictures' ? keepLarge() : largeKept();
  event.waitUntil(asked.catch(() => false).then((kept) => event.ports[0].postMessage(kept)));
});
