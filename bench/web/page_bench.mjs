// The page against the desktop build, in one run: time from asking for the page to its first
// frame (a first visit and a repeat one), the cost of a frame, a full hiring floor on a phone's
// screen (390 × 844 at 3 device pixels a point) beside the desktop build drawing the same floor at
// the same pixels, the saves' syncs to IndexedDB, and what a player downloads.
//
//   TENKORO_WEB_NPM=DIR node page_bench.mjs PAGE_DIR NATIVE_EXE ASSETS_DIR
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import { fullFloorSave, putSave } from '../../tools/web/full_floor.mjs';

const npmDir = process.env.TENKORO_WEB_NPM || process.cwd();
const { chromium } = createRequire(path.join(npmDir, 'package.json'))('playwright-core');
const [pageDir, nativeExe, assetsDir] = process.argv.slice(2);
const RUNS = 5;

function median(list) {
  const s = [...list].sort((a, b) => a - b);
  return s.length ? s[Math.floor(s.length / 2)] : NaN;
}
function percentile(list, p) {
  const s = [...list].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor(s.length * p))];
}
function folderBytes(dir) {
  let total = 0;
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, e.name);
    total += e.isDirectory() ? folderBytes(p) : fs.statSync(p).size;
  }
  return total;
}
const mb = (n) => (n / 1e6).toFixed(1) + ' MB';

const server = http.createServer((req, res) => {
  const name = new URL(req.url, 'http://x').pathname;
  // (the page's icons sit in a folder of their own; a path never leaves the page's folder)
  const file = path.join(pageDir, name === '/' ? 'index.html' : path.posix.normalize(name));
  if (!fs.existsSync(file) || !fs.statSync(file).isFile()) { res.writeHead(404); res.end(); return; }
  const type = file.endsWith('.wasm') ? 'application/wasm' : file.endsWith('.html') ? 'text/html' :
               file.endsWith('.js') ? 'text/javascript' : 'application/octet-stream';
  res.writeHead(200, { 'Content-Type': type });
  fs.createReadStream(file).pipe(res);
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const url = `http://127.0.0.1:${server.address().port}/`;

const browser = await chromium.launch({
  executablePath: process.env.TENKORO_CHROMIUM || '/usr/bin/chromium',
  args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync',
         ...(process.env.TENKORO_CHROMIUM_FLAGS || '').split(' ').filter(Boolean)] });
const firstFrames = [];
let frames = [];
let syncs = [];
let perWrite = [];
let batched = [];
let rate = 0;
for (let run = 0; run < RUNS; run++) {
  const context = await browser.newContext({ viewport: { width: 640, height: 1136 } });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.tenkoroFirstFrame > 0, null,
                             { timeout: 60000 });
  firstFrames.push(await page.evaluate(() => Module.tenkoroFirstFrame));
  if (run === RUNS - 1) {
    // The city for five seconds, then the welcome pages tapped away (each tap saves).
    const counted = await page.evaluate(() => [Module.tenkoroFrameMillis.length, performance.now()]);
    await page.waitForTimeout(5000);
    for (let i = 0; i < 4; i++) { await page.mouse.click(320, 800); await page.waitForTimeout(700); }
    frames = await page.evaluate(() => Module.tenkoroFrameMillis.slice(30));
    const now = await page.evaluate(() => [Module.tenkoroFrameMillis.length, performance.now()]);
    rate = (now[0] - counted[0]) / ((now[1] - counted[1]) / 1000);
    syncs = await page.evaluate(() => Module.tenkoroSaves.syncMillis);
    // One sync per write against one sync for all twenty, on a probe file beside the save.
    [perWrite, batched] = await page.evaluate(async () => {
      const sync = () => new Promise((done) => FS.syncfs(false, done));
      const probe = '/save/probe';
      const one = [];
      for (let i = 0; i < 20; i++) {
        const t = performance.now();
        FS.writeFile(probe, 'write ' + i);
        await sync();
        one.push(performance.now() - t);
      }
      const t = performance.now();
      for (let i = 0; i < 20; i++) FS.writeFile(probe, 'write ' + i);
      await sync();
      const all = performance.now() - t;
      FS.unlink(probe);
      await sync();
      return [one, [all]];
    });
  }
  await context.close();
}
// A repeat visit: the same browser profile asks for the page again, its files in the cache.
const repeatFirstFrames = [];
{
  const context = await browser.newContext({ viewport: { width: 640, height: 1136 } });
  const page = await context.newPage();
  for (let run = 0; run <= RUNS; run++) {
    await page.goto(url);
    await page.waitForFunction(() => window.Module && Module.tenkoroFirstFrame > 0, null,
                               { timeout: 60000 });
    if (run > 0) repeatFirstFrames.push(await page.evaluate(() => Module.tenkoroFirstFrame));
  }
  await context.close();
}

// A full hiring floor on the phone: the save put into the page's IndexedDB before it starts,
// the page started once for its service worker to fetch the large pictures and again to read
// them, the hiring tab touched, then the frames counted for five seconds.
const PHONE = { width: 390, height: 844, ratio: 3 };
const floorSave = fullFloorSave(nativeExe);
let phoneRate = 0;
let phoneFrames = [];
let phoneSize = [];
const phoneRepeats = [];
{
  const context = await browser.newContext({
    viewport: { width: PHONE.width, height: PHONE.height }, deviceScaleFactor: PHONE.ratio,
    hasTouch: true, isMobile: true });
  const page = await context.newPage();
  await putSave(page, url, floorSave);
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.tenkoroLargeKept !== undefined, null,
                             { timeout: 60000 });
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.tenkoroFirstFrame > 0, null,
                             { timeout: 60000 });
  await page.waitForTimeout(1500);
  await page.touchscreen.tap(32 * PHONE.width / 320, PHONE.height - 78 * PHONE.width / 320);
  await page.waitForTimeout(3000);
  const start = await page.evaluate(() => [Module.tenkoroFrameMillis.length, performance.now()]);
  await page.waitForTimeout(5000);
  const end = await page.evaluate(() => [Module.tenkoroFrameMillis.length, performance.now()]);
  phoneRate = (end[0] - start[0]) / ((end[1] - start[1]) / 1000);
  phoneFrames = await page.evaluate((n) => Module.tenkoroFrameMillis.slice(-n), end[0] - start[0]);
  phoneSize = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  await page.screenshot({ path: path.join(os.tmpdir(), 'tenkoro-bench-phone-floor.png') });
  for (let run = 0; run < RUNS; run++) {
    await page.goto(url);
    await page.waitForFunction(() => window.Module && Module.tenkoroFirstFrame > 0, null,
                               { timeout: 60000 });
    phoneRepeats.push(await page.evaluate(() => Module.tenkoroFirstFrame));
  }
  await context.close();
}
await browser.close();
server.close();

// The desktop build drawing the same floor at the same pixels, headless: a frame of the game and
// a draw, timed together.
const DRAWS = 120;
let nativeFloorMillis = NaN;
{
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tenkoro-bench-'));
  const save = path.join(folder, 's.sqlite');
  fs.writeFileSync(save, floorSave);
  const size = `${phoneSize[0]}x${phoneSize[1]}`;
  const tap = `tap 32 78\nwait 3\n`;
  const timed = (count) => {
    fs.writeFileSync(save, floorSave);
    const t = process.hrtime.bigint();
    spawnSync(nativeExe, ['--headless', '--size', size, '--save', save, '--script', '-'],
              { input: tap + 'frames 1\ndraw\n'.repeat(count) + 'quit\n' });
    return Number(process.hrtime.bigint() - t) / 1e6;
  };
  nativeFloorMillis = (timed(DRAWS) - timed(0)) / DRAWS;
}

// The desktop build: start to the first frame, headless, from the same binary the tests use.
// (Its headless frames draw nothing, so they are no match for the page's; the Speed table has
// the native drawing figures.)
const nativeStarts = [];
for (let run = 0; run < RUNS; run++) {
  const save = path.join(fs.mkdtempSync('/tmp/tenkoro-bench-'), 's.sqlite');
  const t = process.hrtime.bigint();
  spawnSync(nativeExe, ['--headless', '--size', '640x1136', '--save', save, '--script', '-'],
            { input: 'frames 1\nquit\n' });
  nativeStarts.push(Number(process.hrtime.bigint() - t) / 1e6);
}
const files = ['index.html', 'index.js', 'index.wasm', 'index.data'];
const page = files.reduce((n, f) => n + fs.statSync(path.join(pageDir, f)).size, 0);
const gzipped = files.reduce((n, f) =>
  n + zlib.gzipSync(fs.readFileSync(path.join(pageDir, f)), { level: 6 }).length, 0);
const wasm = fs.statSync(path.join(pageDir, 'index.wasm')).size;
// The desktop program as shipped: without its debug information.
const stripped = path.join(fs.mkdtempSync('/tmp/tenkoro-bench-'), 'tenkoro');
spawnSync('strip', ['-o', stripped, nativeExe]);
const native = fs.statSync(stripped).size;
// The page leaves out the pictures made for large windows; so does this figure.
const large = path.join(assetsDir, 'x2');
const assets = folderBytes(assetsDir) - (fs.existsSync(large) ? folderBytes(large) : 0);

console.log(`page load to first frame (median of ${RUNS}): ${median(firstFrames).toFixed(0)} ms` +
            ` | native start to first frame: ${median(nativeStarts).toFixed(0)} ms`);
console.log(`first frame on a repeat visit (median of ${RUNS}): ` +
            `${median(repeatFirstFrames).toFixed(0)} ms (${repeatFirstFrames.map((m) => m.toFixed(0)).join(' ')})`);
console.log(`first frame on a repeat visit of the phone, on the full floor with the large ` +
            `pictures (median of ${RUNS}): ${median(phoneRepeats).toFixed(0)} ms ` +
            `(${phoneRepeats.map((m) => m.toFixed(0)).join(' ')})`);
console.log(`full hiring floor on a ${PHONE.width}×${PHONE.height} phone at ${PHONE.ratio}× ` +
            `(${phoneSize.join('×')} pixels): ${phoneRate.toFixed(1)} frames a second, a frame's wasm ` +
            `side median ${median(phoneFrames).toFixed(2)} ms, 95th percentile ` +
            `${percentile(phoneFrames, 0.95).toFixed(2)} ms | the desktop build headless, a frame and ` +
            `a draw of the same floor at the same pixels: ${nativeFloorMillis.toFixed(2)} ms ` +
            `(${(1000 / nativeFloorMillis).toFixed(0)} a second)`);
console.log(`frame time in the browser, city idle and tapped (${frames.length} frames, drawing ` +
            `on Chromium's software WebGL): median ${median(frames).toFixed(2)} ms, ` +
            `95th percentile ${percentile(frames, 0.95).toFixed(2)} ms, ${rate.toFixed(0)} frames a ` +
            'second');
console.log(`saves: ${syncs.length} syncs to IndexedDB while tapping, median ` +
            `${median(syncs).toFixed(1)} ms | 20 writes, one sync each: median ` +
            `${median(perWrite).toFixed(1)} ms a write; one sync for all 20: ` +
            `${batched[0].toFixed(1)} ms`);
console.log(`download: ${mb(page)} (wasm ${mb(wasm)}), ${mb(gzipped)} gzipped | native: ` +
            `program ${mb(native)} (stripped) + assets ${mb(assets)}`);
