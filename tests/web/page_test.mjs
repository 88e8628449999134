// The page in headless Chromium: on a phone (390 × 844 at 3 device pixels a point) it draws at
// the screen's own pixels, neither zooms nor scrolls, is installable and plays with the server
// stopped, its first visit downloads little (the large pictures come in the background, read
// from the next start on, offline too), the first tutorial is played with taps of a finger
// (each one press), sound starts with the first touch, going to another app and back takes the
// game to the background and back, and the save is still there after a reload (read back by the
// desktop build); in a desktop window, portrait or landscape, the city looks as the desktop's
// headless renderer draws it, and on the phone it is as sharp. The page is served by the build's
// own server (scripts/web_serve.py), compressed as --serve serves it.
//
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

import { fullFloorSave, putSave } from '../../tools/web/full_floor.mjs';

// playwright-core is installed outside the clone (the folder in TENKORO_WEB_NPM).
const npmDir = process.env.TENKORO_WEB_NPM || process.cwd();
const { chromium } = createRequire(path.join(npmDir, 'package.json'))('playwright-core');

const [pageDir, nativeExe, outDir] = process.argv.slice(2);
fs.mkdirSync(outDir, { recursive: true });

// The game's design: 320 × 480 units, y from the bottom, filling the canvas's width, or on a
// window wider than 2:3 its height, centred between side bands.
const PHONE = { width: 390, height: 844, ratio: 3 };

let failures = 0;
let passes = 0;
function check(ok, what) {
  if (ok) { passes++; console.log(`ok: ${what}`); } else { failures++; console.log(`FAIL: ${what}`); }
}

// The build's server on 127.0.0.1; what it sent (path, status, coding, body bytes) is read from
// its log, with the time it came. Port 0 takes a free port; a restarted server takes the port it had.
const serverScript = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'scripts',
                               'web_serve.py');
const served = [];
function serve(dir, port) {
  const child = spawn('python3', [serverScript, dir, '--port', String(port)],
                      { stdio: ['ignore', 'pipe', 'pipe'] });
  let rest = '';
  child.stderr.on('data', (chunk) => {
    const lines = (rest + chunk).split('\n');
    rest = lines.pop();
    for (const line of lines) {
      const m = line.match(/^serve: GET (\S+) (\d+) (\S+) (\d+)$/);
      if (m) served.push({ path: m[1], status: +m[2], coding: m[3], bytes: +m[4], at: Date.now() });
    }
  });
  return new Promise((resolve, reject) => {
    child.stdout.on('data', (chunk) => {
      const m = String(chunk).match(/127\.0\.0\.1:(\d+)\//);
      if (m) resolve({ child, port: +m[1] });
    });
    child.on('exit', (code) => reject(new Error(`the page's server stopped (${code})`)));
  });
}
// A copy of the page as a next build would differ: another version, another program's script.
function nextBuild(dir, nextDir) {
  fs.cpSync(dir, nextDir, { recursive: true });
  for (const name of ['sw.js', 'index.js']) {
    for (const copy of ['.gz', '.br']) fs.rmSync(path.join(nextDir, name + copy), { force: true });
  }
  const worker = path.join(nextDir, 'sw.js');
  fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/const VERSION = '(\w+)'/,
                                                                   "const VERSION = '$1next'"));
  fs.appendFileSync(path.join(nextDir, 'index.js'), '\n// the next build\n');
  return nextDir;
}

// The status, type and coding of one answer of the server, the path sent as it is.
function ask(port, rawPath, codings) {
  const headers = codings ? { 'Accept-Encoding': codings } : {};
  return new Promise((resolve) => {
    http.get({ host: '127.0.0.1', port, path: rawPath, headers }, (res) => {
      res.resume();
      res.on('end', () => resolve([res.statusCode, res.headers['content-type'],
                                   res.headers['content-encoding']].filter((v) => v).join(' ')));
    }).on('error', (e) => resolve(String(e)));
  });
}
async function stop(server) {
  const gone = new Promise((resolve) => server.child.on('exit', resolve));
  server.child.kill();
  await gone;
}

function chromiumPath() {
  if (process.env.TENKORO_CHROMIUM) return process.env.TENKORO_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    const candidate = path.join(dir, 'chromium');
    if (fs.existsSync(candidate)) return candidate;
  }
  return '/usr/bin/chromium';
}

async function started(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.tenkoroFirstFrame > 0, null,
                             { timeout: 60000 });
}

// A tap at a point of the game's design space, through the finger or the mouse.
async function tap(page, x, y, finger) {
  const box = await page.locator('#canvas').boundingBox();
  const scale = Math.min(box.width / 320, box.height / 480);
  const px = box.x + (box.width - 320 * scale) / 2 + x * scale;
  const py = box.y + box.height - y * scale;
  if (finger) await page.touchscreen.tap(px, py);
  else await page.mouse.click(px, py);
  await page.waitForTimeout(1000);
}

// The large pictures fetched in the background by the page's first start, then the page started
// again: it reads them from the worker's cache before the game starts.
async function startedLarge(page) {
  await page.waitForFunction(() => Module.tenkoroLargeKept !== undefined, null, { timeout: 60000 });
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.tenkoroFirstFrame > 0, null,
                             { timeout: 60000 });
  return page.evaluate(() => Module.tenkoroLargeRead);
}
// Whether the page's canvas shows frames the game drew itself ('2d') or drew through WebGL.
const drawer = (page) => page.evaluate(() => (Module.tenkoroCanvas2d ? '2d' : 'webgl'));
// Makes the page's WebGL tell the name of a graphics chip as what draws it.
function withGraphicsChip() {
  const get = WebGLRenderingContext.prototype.getParameter;
  const unmaskedRenderer = 0x9246;
  WebGLRenderingContext.prototype.getParameter = function (name) {
    return name === unmaskedRenderer ? 'a graphics chip' : get.call(this, name);
  };
}
// The share of a full floor's pixels that may differ from the native renderer's: the floor's
// students move.
const FLOOR_DIFFERS = 0.12;
const isLarge = (answer) => /^\/index-x2\./.test(answer.path);

async function savesDurable(page) {
  await page.waitForFunction(() => {
    const s = Module.tenkoroSaves;
    return s.written > 0 && s.durable === s.written && !s.running;
  }, null, { timeout: 10000 });
}

// The page's save file, read back by the desktop build.
async function storedValue(page, key) {
  const file = path.join(outDir, 'page-save.sqlite');
  // The index the desktop build left beside the last copy would hide the log's newer writes.
  fs.rmSync(file + '-shm', { force: true });
  for (const side of ['', '-wal']) {
    const bytes = await page.evaluate((name) => {
      const p = '/save/settings.sqlite' + name;
      return Module.FS.analyzePath(p).exists ? Array.from(Module.FS.readFile(p)) : null;
    }, side);
    fs.rmSync(file + side, { force: true });
    if (bytes) fs.writeFileSync(file + side, Buffer.from(bytes));
  }
  const run = spawnSync(nativeExe, ['--headless', '--save', file, '--script', '-'],
                        { input: `store get ${key}\n`, encoding: 'utf8' });
  const line = run.stdout.split('\n').find((l) => l.startsWith(key + '='));
  return line ? line.slice(key.length + 1) : null;
}

// Share of pixels whose colour differs by more than a small step in any channel (in the top
// rows only, with a share of the height given), and how sharp each picture is: the share of
// pixels a steep step in brightness away from a neighbour (an edge drawn soft spreads over
// several gentle steps).
async function compared(page, a, b, topShare = 1) {
  return page.evaluate(async ([one, two, top]) => {
    async function pixels(data) {
      const img = new Image();
      img.src = 'data:image/png;base64,' + data;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.width; c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return g.getImageData(0, 0, c.width, c.height);
    }
    function sharpness(img) {
      const d = img.data;
      const light = (i) => 0.299 * d[i] + 0.587 * d[i + 1] + 0.114 * d[i + 2];
      let sum = 0;
      for (let y = 0; y + 1 < img.height; y++) {
        for (let x = 0; x + 1 < img.width; x++) {
          const i = (y * img.width + x) * 4;
          const step = Math.max(Math.abs(light(i) - light(i + 4)),
                                Math.abs(light(i) - light(i + img.width * 4)));
          if (step > 40) sum++;
        }
      }
      return sum / (img.width * img.height);
    }
    const p = await pixels(one);
    const q = await pixels(two);
    if (p.width !== q.width || p.height !== q.height) return { share: 1, sharp: [0, 1] };
    const rows = Math.round(p.height * top);
    let differ = 0;
    for (let i = 0; i < p.width * rows * 4; i += 4) {
      for (let k = 0; k < 3; k++) {
        if (Math.abs(p.data[i + k] - q.data[i + k]) > 24) { differ++; break; }
      }
    }
    return { share: differ / (p.width * rows), sharp: [sharpness(p), sharpness(q)] };
  }, [a.toString('base64'), b.toString('base64'), topShare]);
}
const differingShare = async (page, a, b, top) => (await compared(page, a, b, top)).share;

// Another app in front: the game goes to the background when the page is hidden, as on a
// phone: nothing on the screen moves and the sound stops; shown again, both come back.
async function goesAway(page) {
  const show = (hidden) => page.evaluate((hide) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => hide });
    Object.defineProperty(document, 'visibilityState', { configurable: true,
                                                         get: () => hide ? 'hidden' : 'visible' });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const state = () => page.evaluate(() => [Module.tenkoroPlaying, Module.SDL2.audioContext.state]);
  const playing = await state();
  await show(true);
  await page.waitForTimeout(500);
  const hidden = await state();
  await show(false);
  await page.waitForTimeout(500);
  const back = await state();
  await page.evaluate(() => { delete document.hidden; delete document.visibilityState; });
  check(String(playing) === 'true,running' && String(hidden) === 'false,suspended' &&
        String(back) === 'true,running',
        `hidden, the game goes to the background and its sound stops; shown again, both come ` +
        `back (playing, sound: ${playing}; hidden ${hidden}; shown again ${back})`);
}

let server = await serve(pageDir, 0);
const url = `http://127.0.0.1:${server.port}/`;
// Sound waits for a gesture, as on a phone.
const flags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
               '--autoplay-policy=user-gesture-required',
               '--disable-background-networking', '--disable-component-update', '--disable-sync'];
const browser = await chromium.launch({ executablePath: chromiumPath(), args: flags });
// The phone keeps a profile as a phone's browser does (a private window installs nothing).
const phone = await chromium.launchPersistentContext(path.join(outDir, 'phone-profile'), {
  executablePath: chromiumPath(), args: flags, viewport: { width: 390, height: 844 },
  deviceScaleFactor: PHONE.ratio, hasTouch: true, isMobile: true });
// The first visit's download: the bytes of the answers' bodies, as the server sent them.
const FIRST_VISIT_BOUND = 8 * 1000 * 1000;
function sentSince(from, which = () => true) {
  return served.slice(from).filter(which).reduce((sum, answer) => sum + answer.bytes, 0);
}
// (the server logs an answer once it is sent: a moment for the last lines to come)
const logged = () => new Promise((resolve) => setTimeout(resolve, 500));
try {
  // The server: the types a browser wants, and nothing from outside the page's folder.
  const answers = {};
  for (const p of ['/index.wasm', '/manifest.webmanifest', '/../../README.md',
                   '/%2e%2e/%2e%2e/README.md', '/icons/..%2f..%2f..%2fREADME.md', '/.hidden']) {
    answers[p] = await ask(server.port, p);
  }
  check(answers['/index.wasm'] === '200 application/wasm' &&
        answers['/manifest.webmanifest'] === '200 application/manifest+json' &&
        Object.values(answers).slice(2).every((a) => a === '404'),
        `the server answers with the right types and keeps to its folder ${JSON.stringify(answers)}`);
  const codings = [await ask(server.port, '/index.data', 'gzip, deflate, br'),
                   await ask(server.port, '/index.data', 'br;q=0, gzip'),
                   await ask(server.port, '/index.data', 'identity')];
  check(codings.join('|') === ['br', 'gzip', ''].map((c) => `200 application/octet-stream ${c}`.trim())
    .join('|'), `the server sends the coding the browser takes ${JSON.stringify(codings)}`);
  // (the server logs an answer once it is sent: these asks are left out of the visit's count)
  const asked = Object.keys(answers).length + codings.length;
  for (let i = 0; i < 40 && served.length < asked; i++) {
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  served.length = 0;

  // A phone: the first visit starts with the base pictures and fetches the large ones in the
  // background; the page is installable; with the server stopped it starts again with the large
  // pictures and the finger plays the first tutorial.
  const page = await phone.newPage();
  const errors = [];
  const fetched = [];
  const loadFaults = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('request', (r) => { if (!r.url().startsWith(url)) fetched.push(r.url()); });
  page.on('console', (m) => { if (m.type() === 'error') loadFaults.push(m.text()); });
  page.on('requestfailed', (r) => loadFaults.push(`${r.url()}: ${r.failure().errorText}`));
  page.on('response', (r) => { if (r.status() >= 400) loadFaults.push(`${r.url()}: ${r.status()}`); });
  await started(page, url);
  const firstFrameAt = await page.evaluate(() => performance.timeOrigin + Module.tenkoroFirstFrame);
  const firstRead = await page.evaluate(() => Module.tenkoroLargeRead);
  const backgroundKept = await page.waitForFunction(() => Module.tenkoroLargeKept, null,
                                                    { timeout: 60000 }).then(() => true, () => false);
  await logged();
  const kept = await page.evaluate(() => navigator.serviceWorker.ready.then(() => caches.keys()));
  // The page's files and the worker's asks as it installs; the large pictures only if they came
  // before the first frame.
  const inBackground = (answer) => isLarge(answer) && answer.at > firstFrameAt;
  const firstVisit = sentSince(0, (answer) => !inBackground(answer));
  const background = sentSince(0, inBackground);
  const large = served.filter(isLarge);
  check(firstVisit <= FIRST_VISIT_BOUND && !firstRead &&
        large.every((answer) => answer.at > firstFrameAt),
        `the first visit downloads ${(firstVisit / 1e6).toFixed(2)} MB (at most ` +
        `${FIRST_VISIT_BOUND / 1e6}) and starts with the base pictures, the large ones asked for ` +
        `after the first frame`);
  check(backgroundKept && large.map((a) => a.path).sort().join(' ') === '/index-x2.data /index-x2.js',
        `once the game runs the large pictures are fetched in the background, ` +
        `${(background / 1e6).toFixed(2)} MB (${large.map((a) => a.path).join(' ')})`);
  const plain = served.filter((a) => a.status === 200 && a.coding === 'identity' &&
                                     !a.path.endsWith('.png')).map((a) => a.path);
  check(plain.length === 0, `every file but the icons came compressed ${plain.join(' ')}`);
  const cdp = await phone.newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  check(installabilityErrors.length === 0,
        `the browser finds the page installable ${JSON.stringify(installabilityErrors)}`);
  check(kept.length === 1 && kept[0].startsWith('tenkoro-'), `the build is kept in its cache (${kept})`);
  const box = await page.locator('#canvas').boundingBox();
  const backing = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  check(Math.abs(box.width - PHONE.width) < 2 && Math.abs(box.height - PHONE.height) < 2 &&
        backing[0] === PHONE.width * PHONE.ratio && backing[1] === PHONE.height * PHONE.ratio,
        `the canvas fills the phone at its device pixels (${box.width}×${box.height}, drawn at ` +
        `${backing.join('×')})`);
  const still = await page.evaluate(() => {
    const meta = document.querySelector('meta[name=viewport]').content;
    const body = getComputedStyle(document.body);
    return /user-scalable=no/.test(meta) && /maximum-scale=1\b/.test(meta) &&
           body.touchAction === 'none' && body.overscrollBehaviorY === 'none' &&
           body.overflow === 'hidden' && getComputedStyle(Module.canvas).touchAction === 'none';
  });
  check(still, 'the page neither zooms, scrolls nor pulls to refresh over the game');

  await stop(server);
  await page.reload().catch(() => {});
  await page.waitForFunction(() => window.Module && Module.tenkoroFirstFrame > 0, null,
                             { timeout: 60000 }).catch(() => {});
  const offline = await page.evaluate(() => window.Module &&
                                            [Module.tenkoroFirstFrame > 0, Module.tenkoroLargeRead]);
  check(String(offline) === 'true,true',
        `with the server stopped the page starts again, with the large pictures (${offline})`);
  await page.waitForTimeout(1500);
  await page.screenshot({ path: path.join(outDir, 'phone-welcome.png') });
  // A phone's browser lets sound start at the end of a touch, not at its start: the first
  // touch's try is taken as refused, and the next touches start it.
  await tap(page, 160, 240, true);  // the first welcome page
  const silent = await page.evaluate(async () => {
    await Module.SDL2.audioContext.suspend();
    return Module.SDL2.audioContext.state;
  });
  for (let i = 0; i < 3; i++) await tap(page, 160, 240, true);  // the other welcome pages
  await tap(page, 165, 163, true);                               // the marked company
  await page.waitForTimeout(1000);
  await page.screenshot({ path: path.join(outDir, 'phone-company.png') });
  const sound = await page.evaluate(() => Module.SDL2.audioContext.state);
  check(silent === 'suspended' && sound === 'running',
        `the page's sound, refused at a touch's start, runs after the next touches (${silent}, ` +
        `then ${sound})`);
  const presses = await page.evaluate(() => Module.tenkoroPresses);
  check(presses === 5, `five taps of a finger are five presses in the game (${presses})`);
  await savesDurable(page);
  const before = await storedValue(page, 'SAVED_KEY_COMPANY_STATES7');
  check(before === '3', `the tutorial's visit, played offline, is saved (SAVED_KEY_COMPANY_STATES7=${before})`);
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.tenkoroFirstFrame > 0, null,
                             { timeout: 60000 });
  const after = await storedValue(page, 'SAVED_KEY_COMPANY_STATES7');
  check(after === '3', `after a reload the save is still there (SAVED_KEY_COMPANY_STATES7=${after})`);
  const synced = await page.evaluate(() => Module.tenkoroSaves.syncMillis);
  console.log(`saves: ${synced.length} syncs to IndexedDB before the reload check`);

  // The server back: a visit of a page already kept asks the server only whether the build is new.
  server = await serve(pageDir, server.port);
  const repeatFrom = served.length;
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.tenkoroFirstFrame > 0, null,
                             { timeout: 60000 });
  await logged();
  console.log(`download: first visit ${firstVisit} bytes, in the background ${background} bytes, ` +
              `a repeat visit ${sentSince(repeatFrom)} bytes in ${served.length - repeatFrom} answers`);
  check(loadFaults.length === 0, `no console error or failed request on loading ${loadFaults.join('; ')}`);

  // The browser's storage refusing the save: the game takes the failure at its next frame and
  // tells the player, whose message covers a good part of the screen.
  const calm = await page.screenshot();
  const told = await page.evaluate(async () => {
    const saves = Module.tenkoroSaves;
    const keep = Module.FS.syncfs;
    Module.FS.syncfs = (populate, done) => done(new Error('QuotaExceededError'));
    saves.written++;
    await new Promise((resolve) => setTimeout(resolve, 1500));
    Module.FS.syncfs = keep;
    return saves.failures > 0 && saves.failuresTold === saves.failures;
  });
  const refused = await page.screenshot({ path: path.join(outDir, 'phone-save-refused.png') });
  const covered = await differingShare(page, calm, refused);
  check(told && covered > 0.05,
        `a save the browser refuses is told to the player (${(covered * 100).toFixed(1)}% of the screen changed)`);
  check(errors.length === 0, `no script errors on the page ${errors.join('; ')}`);
  check(fetched.length === 0, `nothing fetched from elsewhere ${fetched.join('; ')}`);
  // A second tab on the same save says so and does not start beside the first; it starts once
  // the first is closed.
  const second = await phone.newPage();
  await second.goto(url);
  const waiting = await second.waitForFunction(() => window.Module && Module.tenkoroWaitingForSave,
                                               null, { timeout: 60000 }).then(() => true, () => false);
  const noticeShown = waiting && await second.locator('#tenkoro-notice').isVisible();
  const ranBeside = await second.evaluate(() => !!(window.Module && Module.tenkoroFirstFrame > 0));
  check(noticeShown && !ranBeside, 'a second tab says the game is open in another and does not start');
  await page.close();
  const startedLater = await second.waitForFunction(() => Module.tenkoroFirstFrame > 0, null,
                                                    { timeout: 60000 }).then(() => true, () => false);
  check(startedLater, 'the second tab starts once the first is closed');

  // A new build on the server: the open tab keeps the files of its own build while the new one
  // waits; once no tab of the old build is open, the next visit runs the new build from a cache
  // of its own, and the old cache is gone.
  const nextDir = nextBuild(pageDir, path.join(outDir, 'next-build'));
  await stop(server);
  server = await serve(nextDir, server.port);
  const whileOpen = await second.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update();
    await new Promise((resolve) => setTimeout(resolve, 3000));
    const script = await (await fetch('index.js')).text();
    return { waiting: !!registration.waiting, mixed: script.includes('the next build') };
  });
  check(whileOpen.waiting && !whileOpen.mixed,
        `an open tab keeps its build while the next one waits ${JSON.stringify(whileOpen)}`);
  await second.close();
  // (the new worker takes over a moment after the last tab of the old build is gone)
  let takenOver = false;
  for (let i = 0; i < 40 && !takenOver; i++) {
    for (const worker of phone.serviceWorkers()) {
      takenOver ||= await worker.evaluate(() => VERSION.endsWith('next') &&
                                               self.registration.active?.state === 'activated')
        .catch(() => false);
    }
    if (!takenOver) await new Promise((resolve) => setTimeout(resolve, 250));
  }
  const next = await phone.newPage();
  await started(next, url);
  const nextState = await next.evaluate(async () => ({
    caches: await caches.keys(),
    script: (await (await fetch('index.js')).text()).includes('the next build') }));
  check(nextState.script && nextState.caches.length === 1 && nextState.caches[0].endsWith('next'),
        `the next visit runs the new build from its own cache alone ${JSON.stringify(nextState)}`);
  await next.close();

  // HTTP through the browser's fetch: with a web server given in the address, the maker's new-app
  // alert, answered here, reaches the desktop host's alert. Without one nothing is fetched.
  const alertContext = await browser.newContext({ viewport: { width: 640, height: 1136 } });
  const alertPage = await alertContext.newPage();
  const lines = [];
  alertPage.on('console', (m) => lines.push(m.text()));
  await alertPage.route('**/alerts_and/**', (route) => route.fulfill({
    status: 200, body: 'NAA_3_新しいアプリ_今すぐ_一行目+二行目',
    headers: { 'Access-Control-Allow-Origin': '*', 'Content-Type': 'text/plain; charset=utf-8' } }));
  await started(alertPage, url + '?web.host=https://maker.test');
  await alertPage.waitForTimeout(2000);
  await alertPage.screenshot({ path: path.join(outDir, 'web-alert.png') });
  const alert = lines.find((l) => l.includes('新しいアプリ'));
  check(alert !== undefined, `the fetched alert reaches the host (${alert})`);
  await alertContext.close();

  // The city after the welcome pages beside the native renderer's picture of the same moment at
  // the same pixels: a desktop window, a landscape one (the whole design between side bands, the
  // city's top in sight), neither of which has the pixels for the large pictures nor fetches
  // them, and the phone, whose second start draws at its device pixels with the large pictures,
  // as sharp as the native renderer draws them.
  const windows = [
    { name: 'desktop', width: 640, height: 1136, ratio: 1, finger: false },
    { name: 'landscape', width: 1280, height: 800, ratio: 1, finger: false },
    { name: 'phone', ...PHONE, finger: true },
  ];
  for (const shape of windows) {
    const context = await browser.newContext({
      viewport: { width: shape.width, height: shape.height }, deviceScaleFactor: shape.ratio,
      hasTouch: shape.finger, isMobile: shape.finger });
    // The desktop window is told a graphics chip draws its WebGL, so the game draws through it.
    if (shape.name === 'desktop') await context.addInitScript(withGraphicsChip);
    const city = await context.newPage();
    const from = served.length;
    await started(city, url);
    const largeRead = shape.finger && await startedLarge(city);
    await city.waitForTimeout(1500);
    for (let i = 0; i < 4; i++) await tap(city, 160, 240, shape.finger);
    await city.waitForTimeout(1000);
    const web = await city.screenshot();
    const box = await city.locator('#canvas').boundingBox();
    fs.writeFileSync(path.join(outDir, `web-city-${shape.name}.png`), web);
    const nativeShot = path.join(outDir, `native-city-${shape.name}.png`);
    const script = 'wait 1.5\n' + 'tap 160 240\nwait 1\n'.repeat(4) + 'wait 1\n' +
                   `screenshot ${nativeShot}\n`;
    const pixels = `${shape.width * shape.ratio}x${shape.height * shape.ratio}`;
    fs.rmSync(path.join(outDir, 'native-save.sqlite'), { force: true });
    spawnSync(nativeExe, ['--headless', '--size', pixels, '--save',
                          path.join(outDir, 'native-save.sqlite'), '--script', '-'],
              { input: script, encoding: 'utf8' });
    const whole = await compared(city, web, fs.readFileSync(nativeShot));
    const top = await differingShare(city, web, fs.readFileSync(nativeShot), 0.25);
    const sharp = whole.sharp[0] / whole.sharp[1];
    await logged();
    const largeSent = served.slice(from).filter(isLarge).length;
    check(shape.finger ? largeRead : largeSent === 0,
          shape.finger ? `${shape.name}: started again, the page reads the large pictures`
                       : `${shape.name}: the page never asks for the large pictures (${largeSent})`);
    const drawnBy = await drawer(city);
    check(drawnBy === (shape.name === 'desktop' ? 'webgl' : '2d'),
          `${shape.name}: the game draws ${drawnBy === '2d' ? 'its frames itself, WebGL being ' +
                                                              'drawn by the processor'
                                                            : 'through WebGL'} (${drawnBy})`);
    check(box.width === shape.width && box.height === shape.height && whole.share < 0.04 &&
          top < 0.04 && sharp > 0.9,
          `${shape.name} ${pixels}: the city fills the window and matches the native renderer's ` +
          `(${(whole.share * 100).toFixed(2)}% of pixels differ, ${(top * 100).toFixed(2)}% of ` +
          `the top quarter's; the moving cars and clouds may), as sharp (${sharp.toFixed(2)}×)`);
    if (shape.finger) await goesAway(city);
    await context.close();
  }

  // A full hiring floor on the phone, the game drawing its frames itself, beside the native
  // renderer's picture of the same floor at the same pixels (the students breathe and walk, and
  // the two are not at the same moment of it).
  {
    const context = await browser.newContext({
      viewport: { width: PHONE.width, height: PHONE.height }, deviceScaleFactor: PHONE.ratio,
      hasTouch: true, isMobile: true });
    const floor = await context.newPage();
    const save = fullFloorSave(nativeExe);
    await putSave(floor, url, save);
    await started(floor, url);
    const largeRead = await startedLarge(floor);
    await floor.waitForTimeout(1500);
    await tap(floor, 32, 78, true);
    await floor.waitForTimeout(2000);
    const web = await floor.screenshot({ path: path.join(outDir, 'web-floor-phone.png') });
    const nativeShot = path.join(outDir, 'native-floor-phone.png');
    const nativeSave = path.join(outDir, 'native-floor.sqlite');
    fs.writeFileSync(nativeSave, save);
    spawnSync(nativeExe, ['--headless', '--size', `${PHONE.width * PHONE.ratio}x${PHONE.height * PHONE.ratio}`,
                          '--save', nativeSave, '--script', '-'],
              { input: `tap 32 78\nwait 3\nscreenshot ${nativeShot}\n`, encoding: 'utf8' });
    const whole = await compared(floor, web, fs.readFileSync(nativeShot));
    const sharp = whole.sharp[0] / whole.sharp[1];
    const drawnBy = await drawer(floor);
    check(largeRead && drawnBy === '2d' && whole.share < FLOOR_DIFFERS && sharp > 0.9,
          `the phone's full hiring floor, drawn by the game itself (${drawnBy}) with the large ` +
          `pictures (${largeRead}), matches the native renderer's (${(whole.share * 100).toFixed(2)}% ` +
          `of pixels differ), as sharp (${sharp.toFixed(2)}×)`);
    await context.close();
  }
} finally {
  await phone.close();
  await browser.close();
  await stop(server);
}
console.log(`${passes} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);
