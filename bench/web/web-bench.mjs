// FryShop in headless Chromium, measured (reported by `make bench`, never asserted):
// - the page's first load from the local server: bytes sent, and the time from the start of
//   the navigation to the title's first frame (the median of five loads, each in a new
//   browser context, so nothing is cached);
// - the sizes of the wasm, the script, the content data and the font;
// - the longest frames of a start: the title's first frame, the longest of the title's next
//   frames (while the long music and sound loops are made), and the frame work when the
//   title opens the shop (the longest frame from the touch until the shop has stood a
//   while), each the median of five;
// - the frame time at 540x960 in the running shop with about 20 customers on the street,
//   the player frying: the median and the 99th percentile of each frame's own work (the
//   game's tick and its drawing calls) and of the intervals between frames.
// Usage: node web-bench.mjs [BUILD_DIR]   (the desktop build, for its save tool)
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {importSave, launch, look, pageDir, root, serve, sleep, started, state, tap, until, where} from
  '../../tests/web/browser.mjs';

const buildDir = process.argv[2] || path.join(root, 'build/release');
const page = pageDir();
if (!fs.existsSync(path.join(page, 'fryshop.wasm'))) {
  console.error(`web-bench: no browser build in ${page} (make web builds it)`);
  process.exit(1);
}

const percentile = (values, p) => {
  const v = [...values].sort((a, b) => a - b);
  return v[Math.min(v.length - 1, Math.floor((p / 100) * v.length))];
};
const size = (name) => fs.statSync(path.join(page, name)).size;
const rows = [];
const row = (what, value, unit) => rows.push([what, value, unit]);

const server = await serve();
const browser = await launch();
try {
  // First loads.
  const loads = [];
  const firstFrames = [];
  const titleFrames = [];
  const switches = [];
  let bytes = 0;
  for (let i = 0; i < 5; i++) {
    const context = await browser.createBrowserContext();
    const tab = await context.newPage();
    await tab.setViewport({width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
    const before = server.stats.bytes;
    await tab.goto(server.url + '?lang=ko');
    // Read without counting as the player's gesture (see look), which would let the page
    // sound, and so make its music, within the first frame.
    loads.push(await started(tab));
    bytes = server.stats.bytes - before;
    await sleep(1500);
    const times = await look(tab, 'Module.fryFrameTimes.slice()');
    firstFrames.push(times[0]);
    titleFrames.push(Math.max(...times.slice(1)));
    const touched = await look(tab, 'Module.fryFrameTimes.length');
    await tap(tab, 'TouchButton');
    await until(tab, 'the shop', (s) => s.scene === 'Main');
    await sleep(1000);
    switches.push(Math.max(...(await look(tab, 'Module.fryFrameTimes.slice()')).slice(touched)));
    await context.close();
  }
  row('page load to the title\'s first frame (median of 5)', percentile(loads, 50).toFixed(0), 'ms');
  row('bytes sent on the first load', (bytes / 1e6).toFixed(2), 'MB');
  row('the title\'s first frame: work (median of 5)', percentile(firstFrames, 50).toFixed(1), 'ms');
  row('the title\'s next 1.5 s: longest frame work (median of 5)', percentile(titleFrames, 50).toFixed(1), 'ms');
  row('the title opening the shop: longest frame work (median of 5)', percentile(switches, 50).toFixed(1), 'ms');
  row('fryshop.wasm', (size('fryshop.wasm') / 1e6).toFixed(2), 'MB');
  row('fryshop.js', (size('fryshop.js') / 1e3).toFixed(0), 'kB');
  row('fryshop.data (tables, texts, pictures)', (size('fryshop.data') / 1e6).toFixed(2), 'MB');
  row('FryShopGothic.woff2 (Nanum Gothic cut to the game\'s characters)', (size('FryShopGothic.woff2') / 1e3).toFixed(0), 'kB');

  // The busy shop: a figure every 0.3 s, stock for the whole evening, the basket held.
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'fryshop-web-bench-'));
  fs.writeFileSync(path.join(work, 'busy.json'), JSON.stringify({shopName: '치킨집', isChickenBuy: true,
    tutorialIndex: 11, likePoint: 2000, rawChicken: 1e6, friedChicken: 1e6}));
  execFileSync(path.join(buildDir, 'bin/fryshop-save'),
               ['encode', path.join(work, 'busy.json'), '-o', path.join(work, 'SaveManager.PlayerData')]);
  const context = await browser.createBrowserContext();
  const tab = await context.newPage();
  await tab.setViewport({width: 540, height: 960, deviceScaleFactor: 1});
  await tab.goto(server.url + '?lang=ko');
  await tab.waitForFunction(() => window.fryFirstFrameAt);
  await importSave(tab, path.join(work, 'SaveManager.PlayerData'));
  await tap(tab, 'TouchButton');
  await until(tab, 'the shop', (s) => s.scene === 'Main');
  const basket = await where(tab, 'OilBasket');
  await sleep(800);
  await tab.mouse.move(basket.x, basket.y);
  await tab.mouse.down();
  await until(tab, 'the street full', (s) => s.customers >= 20, 60000);
  await sleep(2000);
  await tab.evaluate(() => { Module.fryFrameTimes.length = 0; });
  const intervals = await tab.evaluate(() => new Promise((resolve) => {
    const out = [];
    let last = performance.now();
    const step = (now) => {
      out.push(now - last);
      last = now;
      if (out.length < 600) requestAnimationFrame(step); else resolve(out);
    };
    requestAnimationFrame(step);
  }));
  const work_ = await tab.evaluate(() => Module.fryFrameTimes.slice());
  const s = await state(tab);
  await tab.mouse.up();
  await context.close();
  fs.rmSync(work, {recursive: true, force: true});
  row(`frame work at 540x960, ${s.customers} customers: p50`, percentile(work_, 50).toFixed(2), 'ms');
  row(`frame work at 540x960, ${s.customers} customers: p99`, percentile(work_, 99).toFixed(2), 'ms');
  row('frame interval (animation frames): p50', percentile(intervals, 50).toFixed(2), 'ms');
  row('frame interval (animation frames): p99', percentile(intervals, 99).toFixed(2), 'ms');
} finally {
  await browser.close();
  await server.close();
}
const width = Math.max(...rows.map((r) => r[0].length));
console.log('FryShop in the browser (headless Chromium)');
for (const [what, value, unit] of rows) console.log(`  ${what.padEnd(width)}  ${String(value).padStart(8)} ${unit}`);
