// The page without the network: at the first visit every file of the build goes into a cache
// named after the build, and from then on the page, the program and the assets come from there.
// A new build brings a new worker (its version differs), which fills a cache of its own and takes
// over only once no page of the old build is open, then drops the old caches: a page never mixes
// the files of two builds. The build writes the version and the file lists below; the large
// pictures are kept only for a page whose screen reads them (it registers the worker with
// "?large=1").
const VERSION = '@VERSION@';
const LARGE = @LARGE@;
const FILES = (@FILES@).filter((name) => !LARGE.includes(name))
  .concat(new URL(self.location.href).searchParams.has('large') ? LARGE : []);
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
  return FILES.includes(name) ? name : null;
}

self.addEventListener('fetch', (event) => {
  const name = event.request.method === 'GET' ? cachedName(event.request) : null;
  if (!name) return;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(name))
    .then((found) => found || fetch(event.request)));
});
