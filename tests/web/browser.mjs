// What the browser tests and benchmarks share: the built page served from this machine
// only, Debian's Chromium started headless through puppeteer-core (never a downloaded
// browser), a phone-sized page, and ways to wait on the game and touch what it shows.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '../..');

// The page built by `make web`, or the one a setting names.
export function pageDir() {
  return process.env.FRYSHOP_WEB_PAGE || path.join(root, 'build/web/page');
}

// ctest counts this exit status as skipped.
export const SKIP = 77;

export function skipUnlessBuilt() {
  if (!fs.existsSync(path.join(pageDir(), 'fryshop.wasm'))) {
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

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.woff2': 'font/woff2', '.txt': 'text/plain; charset=utf-8',
};

// Serves the page on 127.0.0.1 at a free port; counts the bytes it sends.
export async function serve(dir = pageDir()) {
  const stats = {bytes: 0, requests: 0};
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    const file = path.join(dir, path.normalize(decodeURIComponent(url.pathname)).replace(/^(\.\.[/\\])+/, ''));
    const target = url.pathname.endsWith('/') ? path.join(file, 'index.html') : file;
    if (!target.startsWith(dir) || !fs.existsSync(target) || !fs.statSync(target).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    const body = fs.readFileSync(target);
    stats.bytes += body.length;
    stats.requests++;
    res.writeHead(200, {'Content-Type': types[path.extname(target)] || 'application/octet-stream',
                        'Content-Length': body.length, 'Cache-Control': 'no-store'});
    res.end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {url: `http://127.0.0.1:${server.address().port}/`, stats, close: () => new Promise((r) => server.close(r))};
}

export async function launch() {
  // Sound only after the player's first gesture, as phones and desktop browsers allow it.
  const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--no-first-run', '--disable-quic', '--disable-gpu', '--autoplay-policy=document-user-activation-required'];
  // Chromium refuses to run as root inside its sandbox; players are never root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'fryshop-chromium-'));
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
// errors and the game's error lines are kept for the test to check.
export async function open(browser, url, viewport = phone, {start = true} = {}) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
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
  if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
  return r.result.value;
}

// Waits for the expression to be true (or anything but false, null and undefined); returns it.
export async function whenTrue(page, expression, timeout = 30000) {
  const start = Date.now();
  for (;;) {
    const v = await look(page, expression).catch(() => undefined);
    if (v !== false && v !== null && v !== undefined) return v;
    if (Date.now() - start > timeout) throw new Error(`timed out waiting for ${expression}`);
    await sleep(50);
  }
}

// Waits for the game's first frame (after a load or a reload).
export const started = (page, timeout = 30000) => whenTrue(page, 'window.fryFirstFrameAt', timeout);

export const state = (page) => look(page, 'Module.fryState()');

export async function until(page, what, test, timeout = 30000) {
  const start = Date.now();
  for (;;) {
    const s = await state(page);
    if (test(s)) return s;
    if (Date.now() - start > timeout) throw new Error(`timed out waiting for ${what}; the game: ${JSON.stringify(s)}`);
    await sleep(50);
  }
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Where an active object of the game is on the page (CSS pixels), once it is there.
export async function where(page, name, timeout = 30000) {
  const start = Date.now();
  for (;;) {
    const p = await look(page, `Module.fryWhere(${JSON.stringify(name)})`);
    if (p && p.error) throw new Error(p.error);
    if (p) return p;
    if (Date.now() - start > timeout) throw new Error(`timed out waiting for ${name} on the screen`);
    await sleep(50);
  }
}

// Where the object is once it stands still (popups grow in before they take touches).
export async function settled(page, name, timeout = 30000) {
  let p = await where(page, name, timeout);
  for (let still = 0; still < 3;) {
    await sleep(120);
    const q = await where(page, name, timeout);
    still = Math.abs(q.x - p.x) < 0.5 && Math.abs(q.y - p.y) < 0.5 ? still + 1 : 0;
    p = q;
  }
  return p;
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

// Imports the save file through the page's button, as the player picks it; the page
// reloads with it.
export async function importSave(page, file) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#import-save')]);
  await Promise.all([page.waitForNavigation(), chooser.accept([file])]);
  await started(page);
}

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
