// What the browser tests and benchmarks share: the built page served from this machine
// only, Debian's Chromium started headless through puppeteer-core (never a downloaded
// browser), a phone-sized page, and ways to wait on the game and touch what it shows.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import puppeteer from 'puppeteer-core';

import {startServer} from '../../scripts/web-server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '../..');

// The page built by `make web`, or the one a setting names.
export function pageDir() {
  return process.env.FRYSHOP_WEB_PAGE || path.join(root, 'build/web/page');
}

// ctest counts this exit status as skipped.
export const SKIP = 77;

export function skipUnlessBuilt() {
  if (!fs.existsSync(path.join(pageDir(), 'index.html'))) {
    console.log(`skipped: no browser build in ${pageDir()} (make web builds it)`);
    process.exit(SKIP);
  }
}

// Chromium from the setting FRYSHOP_CHROMIUM, else the first chromium on the PATH.
export function chromiumPath() {
  if (process.env.FRYSHOP_CHROMIUM) return process.env.FRYSHOP_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      try {
        fs.accessSync(file, fs.constants.X_OK);
        return file;
      } catch {}
    }
  }
  throw new Error('No chromium on the PATH (install it, or name it in FRYSHOP_CHROMIUM)');
}

// Served as a host serves it (scripts/web-server.mjs): compressed, with its types and cache
// headers; counts the requests and the bytes it sends.
export const serve = (dir = pageDir()) => startServer({dir});

// The canvas a phone's GPU gives (drawn through SwiftShader, on the CPU: still slower than a
// phone's), or the software canvas, the worst case and the default.
const canvases = {
  software: ['--disable-gpu'],
  accelerated: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
};

// `preferences`: the profile's settings as the browser keeps them (its Preferences file), set
// before it starts (site data blocked, say).
export async function launch({canvas = 'software', args: more = [], preferences} = {}) {
  // Sound only after the player's first gesture, as phones and desktop browsers allow it.
  const args = [
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    '--disable-quic',
    '--autoplay-policy=document-user-activation-required',
    ...canvases[canvas],
    ...more,
  ];
  // Chromium refuses to run as root inside its sandbox; players are never root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'fryshop-chromium-'));
  if (preferences) {
    fs.mkdirSync(path.join(userDataDir, 'Default'));
    fs.writeFileSync(path.join(userDataDir, 'Default', 'Preferences'), JSON.stringify(preferences));
  }
  const browser = await puppeteer.launch({executablePath: chromiumPath(), headless: true, args, userDataDir});
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(userDataDir, {recursive: true, force: true});
  };
  return browser;
}

export const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

// A page of the game, once its first frame is drawn (unless told not to wait for it); its
// errors and the game's error lines are kept for the test to check. `developer` holds the
// developer's settings (in the address's form), put in the page's storage before it loads;
// `before` runs in the page before its own scripts, at every load.
export async function open(browser, url, viewport = phone, {start = true, developer, before} = {}) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  if (before) await page.evaluateOnNewDocument(before);
  if (developer) {
    await page.evaluateOnNewDocument((options) => localStorage.setItem('fryshop-developer', options), developer);
  }
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  page.on('console', (m) => {
    const text = m.text();
    if (/\[error\]|FryShop stopped|Aborted/.test(text)) page.errors.push(text);
    if (process.env.FRYSHOP_TEST_VERBOSE) console.log('page:', text);
  });
  await page.goto(url);
  if (start) await started(page);
  return page;
}

// Reads the page the way the player cannot touch it. Puppeteer's own evaluate counts as a
// gesture of the player's, which would let the page sound (and take focus) before any
// touch, so the tests read the game through a plain DevTools evaluation instead.
export async function look(page, expression) {
  page.reader ??= await page.createCDPSession();
  const r = await page.reader.send('Runtime.evaluate', {expression, returnByValue: true, awaitPromise: true});
  if (r.exceptionDetails)
    throw new Error(`${expression}: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
  return r.result.value;
}

// Waits for the expression to be true (or anything but false, null and undefined); returns it.
export async function whenTrue(page, expression, timeout = 60000) {
  const start = Date.now();
  for (;;) {
    const v = await look(page, expression).catch(() => undefined);
    if (v !== false && v !== null && v !== undefined) return v;
    if (Date.now() - start > timeout) throw new Error(`timed out waiting for ${expression}`);
    await sleep(50);
  }
}

// Waits for the game's first frame (after a load or a reload).
export const started = (page, timeout = 60000) => whenTrue(page, 'window.fryFirstFrameAt', timeout);

export const state = (page) => look(page, 'Module.fryState()');

export async function until(page, what, test, timeout = 60000) {
  const start = Date.now();
  for (;;) {
    const s = await state(page);
    if (test(s)) return s;
    if (Date.now() - start > timeout) throw new Error(`timed out waiting for ${what}; the game: ${JSON.stringify(s)}`);
    await sleep(50);
  }
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Waits for something outside the page (a file, a server's answer, the page's address) to
// hold: `test` may be async; returns what it gave. However slowly a loaded machine gets there.
export async function eventually(what, test, timeout = 60000) {
  const start = Date.now();
  for (;;) {
    const v = await test();
    if (v) return v;
    if (Date.now() - start > timeout) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

// Where an active object of the game is on the page (CSS pixels), once it is there.
export async function where(page, name, timeout = 60000) {
  const start = Date.now();
  for (;;) {
    const p = await look(page, `Module.fryWhere(${JSON.stringify(name)})`);
    if (p && p.error) throw new Error(p.error);
    if (p) return p;
    if (Date.now() - start > timeout) throw new Error(`timed out waiting for ${name} on the screen`);
    await sleep(50);
  }
}

// Where the object is once it stands still (popups grow in before they take touches): the
// same place over three looks and a dozen of the game's frames (a loaded machine may draw
// none for a while, and a popup stalled mid-growth is not still).
export async function settled(page, name, timeout = 60000) {
  const start = Date.now();
  const read = `[Module.fryWhere(${JSON.stringify(name)}), Module.fryState().frame]`;
  let p = await where(page, name, timeout);
  let since = null; // the game's frame since which it has not moved
  for (let still = 0; ;) {
    await sleep(120);
    const [q, frame] = await look(page, read);
    if (q && q.error) throw new Error(q.error);
    if (q && Math.abs(q.x - p.x) < 0.5 && Math.abs(q.y - p.y) < 0.5) {
      since ??= frame;
      if (++still >= 3 && frame - since >= 12) return q;
    } else {
      still = 0;
      since = null;
      p = q || (await where(page, name, timeout));
    }
    if (Date.now() - start > timeout) throw new Error(`timed out waiting for ${name} to stand still`);
  }
}

// A finger's tap on the object, as the phone's touch screen delivers it.
export async function tap(page, name) {
  const p = await settled(page, name);
  await page.touchscreen.tap(p.x, p.y);
  return p;
}

// A new game's first screens past: the shop named in its field as a phone's keyboard
// commits the text, the name confirmed; once the game has it.
export async function nameShop(page, name) {
  await tap(page, 'NameInput');
  await whenTrue(page, `document.activeElement.id === 'text-entry'`);
  const cdp = await page.createCDPSession();
  await cdp.send('Input.insertText', {text: name});
  await sleep(150);
  await tap(page, 'NameConfirmButton');
  await tap(page, 'YesButton');
  return until(page, 'the shop named', (s) => s.shopName === name);
}

// Makes a save file the page's game: put in the page's storage from a plain page of the
// site (as storeFile does), then the game's page again, started with it. (The import as the
// player does it, through the settings, is importThroughSettings.)
export async function useSave(page, file) {
  const address = page.url();
  await page.goto(new URL('LICENSE-OFL.txt', address).href);
  await storeFile(page, 'SaveManager.PlayerData', fs.readFileSync(file));
  await page.goto(address);
  await started(page);
}

// The shop on the screen, the scene change over (the cover over it takes no touches).
export const inShop = (page, what = 'the shop', test = () => true, timeout = 60000) =>
  until(page, what, (s) => s.scene === 'Main' && !s.transition && test(s), timeout);

// The shop's settings open, their list scrolled until the control is in its window (the
// settings' frame is 1000 of the game's 1920 tall, its list 820 tall, 40 below its middle):
// by the wheel, or by a finger dragging it (`finger`). A slider under the wheel or the finger
// takes it for itself, so the next try is made at another spot when the list did not move.
export async function inSettings(page, name, {finger = false} = {}) {
  if (!(await look(page, `!!Module.fryWhere('BgmLabel')`))) await tap(page, 'SettingButton');
  const frame = await settled(page, 'Frame');
  const scale = (await look(page, `document.getElementById('game').getBoundingClientRect().width`)) / 1080;
  const middle = frame.y + 40 * scale,
    half = 410 * scale - 60 * scale;
  const spots = [0, -120, 120, -240, 240].map((d) => middle + d * scale);
  const cdp = finger ? await page.createCDPSession() : null;
  let spot = 0;
  for (let i = 0; i < 60; i++) {
    const p = await where(page, name);
    if (Math.abs(p.y - middle) <= half) return settled(page, name);
    const from = {x: frame.x, y: spots[spot]};
    const by = (p.y > middle ? -1 : 1) * Math.min(Math.abs(p.y - middle), 300 * scale);
    if (finger) {
      await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [from]});
      for (let step = 1; step <= 6; step++) {
        await sleep(30);
        await cdp.send('Input.dispatchTouchEvent', {
          type: 'touchMove',
          touchPoints: [{x: from.x, y: from.y + (by * step) / 6}],
        });
      }
      await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    } else {
      await page.mouse.move(from.x, from.y);
      await page.mouse.wheel({deltaY: -by / scale / 2});
    }
    // The game takes it in its next frames, however slowly they come.
    const moved = await whenTrue(page, `(Module.fryWhere(${JSON.stringify(name)}) || {}).y !== ${p.y}`, 3000).catch(
      () => false,
    );
    if (!moved) spot = (spot + 1) % spots.length;
  }
  throw new Error(`${name} does not scroll into the settings' window`);
}

// Imports the save file as the player does: the settings' import, yes to the question, the
// file picked; the page starts again with it (unless `refused`: the game then says why).
export async function importThroughSettings(page, file, {refused = false} = {}) {
  const before = (await state(page)).message;
  await inSettings(page, 'ImportSaveButton');
  await tap(page, 'ImportSaveButton');
  const yes = await settled(page, 'YesButton');
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.touchscreen.tap(yes.x, yes.y)]);
  if (refused) {
    await chooser.accept([file]);
    return until(page, 'the game saying why not', (s) => !!s.message && s.message !== before);
  }
  await Promise.all([page.waitForNavigation(), chooser.accept([file])]);
  await started(page);
  return state(page);
}

// Puts a file into the game's storage from a plain page of the site while no game page is
// open (one would store its own files over it). The game's storage exists once a game page
// has been opened in the browser context.
export const storeFile = (page, name, bytes) =>
  page.evaluate(
    (name, bytes) =>
      new Promise((resolve, reject) => {
        const req = indexedDB.open('/fryshop');
        req.onsuccess = () => {
          const tx = req.result.transaction(['FILE_DATA'], 'readwrite');
          tx.objectStore('FILE_DATA').put(
            {timestamp: new Date(), mode: 33206, contents: new Uint8Array(bytes)},
            `/fryshop/${name}`,
          );
          tx.oncomplete = () => {
            req.result.close();
            resolve();
          };
          tx.onerror = () => reject(tx.error);
        };
        req.onerror = () => reject(req.error);
      }),
    name,
    Array.from(typeof bytes === 'string' ? new TextEncoder().encode(bytes) : bytes),
  );

export function check(condition, message) {
  if (!condition) throw new Error(message);
}

// Runs a test body; prints one closing line and exits non-zero on failure.
export async function run(name, body) {
  const began = Date.now();
  try {
    await body();
    console.log(`${name}: passed in ${((Date.now() - began) / 1000).toFixed(1)} s`);
    process.exit(0);
  } catch (e) {
    console.error(`${name}: FAILED: ${e.stack || e}`);
    process.exit(1);
  }
}

// Runs a test body (as run does) with the page served and a browser started, both closed
// after it whatever it does.
export async function runInBrowser(name, body) {
  await run(name, async () => {
    const server = await serve();
    const browser = await launch();
    try {
      await body(server, browser);
    } finally {
      await browser.close();
      await server.close();
    }
  });
}
