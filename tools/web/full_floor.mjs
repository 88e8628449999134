// A player past the first tutorials with a full hiring floor (33 students, 15 forms, five
// staff): the save written by the desktop build's driver, and the page's way to find it, put
// into the page's IndexedDB by a page of the same origin before the game's page is opened.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export function fullFloorSave(nativeExe) {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'tenkoro-floor-')), 's.sqlite');
  const end = Math.floor(Date.now() / 1000) + 100000;
  let students = '';
  for (let slot = 1; slot <= 33; slot++) students += `${slot % 20 + 1}_${slot}@`;
  let forms = '';
  for (let k = 0; k < 15; k++) forms += `${k + 1}_${end}_${k}@`;
  const lines = [0, 12, 14].map((n) => `store set SAVED_KEY_TUTORIAL${n} int 1`).concat([
    'store set SAVED_KEY_ARCHIVE1 int 5', `store set SAVED_KEY_ACTIVE_CHARA_LISTS str ${students}`,
    `store set SAVED_KEY_ACTIVE_SELECTION_LIST str ${forms}`, 'quit']);
  spawnSync(nativeExe, ['--headless', '--save', file, '--script', '-'],
            { input: lines.join('\n') + '\n' });
  return fs.readFileSync(file);
}

// Opens a blank page of the page's origin (url + 'blank', answered without the server) and puts
// the save where the page's save folder keeps it.
export async function putSave(page, url, bytes) {
  await page.route(url + 'blank', (r) => r.fulfill({ body: '<html></html>', contentType: 'text/html' }));
  await page.goto(url + 'blank');
  await page.evaluate((contents) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/save', 21);
    open.onupgradeneeded = () => {
      open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp',
                                                              { unique: false });
    };
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction('FILE_DATA', 'readwrite');
      tx.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 0o100666,
                                        contents: new Uint8Array(contents) },
                                      '/save/settings.sqlite');
      tx.oncomplete = () => { open.result.close(); resolve(); };
      tx.onerror = () => reject(tx.error);
    };
  }), Array.from(bytes));
}
