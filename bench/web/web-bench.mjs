// FryShop in headless Chromium on a phone-sized page (390x844 CSS pixels at 3 device pixels
// each, touch), measured (reported by `make bench`, never asserted), with the CPU at full
// speed and slowed 4 times (a mid-range phone), on the canvas a phone's GPU gives
// (SwiftShader) and on the software canvas:
// - a first visit over good 4G (9 Mbit/s, 60 ms): the loading screen's first paint and the
//   title's first frame, from the start of the navigation (the median of three, each in a
//   new browser context, so nothing is cached or stored), and the bytes the server sent;
// - a later visit, from the browser's cache: the title's first frame (median of three);
// - the title opening the shop: the longest main-thread task and the longest interval
//   between frames, from the touch until the shop has stood two seconds (median of three);
// - a busy evening (about 20 customers, the basket held): frames a second, the 99th
//   percentile of the interval between frames and of the game's own work in a frame, and
//   the long tasks (over 50 ms) in ten seconds.
// Usage: node web-bench.mjs [BUILD_DIR]   (the desktop build, for its save tool)
import fs from 'node:fs';
import path from 'node:path';

import {launch, pageDir, root, serve, sleep} from '../../tests/web/browser.mjs';
import {busyEvening, busySave, good4g, load, median, newTab, titleToShop} from './measures.mjs';

const buildDir = process.argv[2] || path.join(root, 'build/release');
const page = pageDir();
if (!fs.existsSync(path.join(page, 'index.html'))) {
  console.error(`web-bench: no browser build in ${page} (make web builds it)`);
  process.exit(1);
}
const rows = [];
const row = (what, value, unit) => rows.push([what, value, unit]);
const fixed = (v, digits = 0) => (Number.isFinite(v) ? v.toFixed(digits) : '-');

const server = await serve();
const save = busySave(buildDir);
try {
  for (const canvas of ['accelerated', 'software']) {
    const browser = await launch({canvas});
    try {
      for (const throttle of [1, 4]) {
        const at = `${canvas}, ${throttle}x`;
        const cold = [], paint = [], cached = [], task = [], interval = [];
        let bytes = 0;
        for (let i = 0; i < 3; i++) {
          const tab = await newTab(browser, {throttle, network: good4g});
          const first = await load(tab, server, server.url + '?lang=ko');
          cold.push(first.firstFrame);
          paint.push(first.firstPaint);
          bytes = first.bytes;
          await sleep(500);
          await tab.cdp.send('Network.emulateNetworkConditions',
                             {offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
          cached.push((await load(tab, server, server.url + '?lang=ko')).firstFrame);
          const opened = await titleToShop(tab);
          task.push(opened.longestTask);
          interval.push(opened.longestInterval);
          await tab.context.close();
        }
        row(`${at}: first visit over good 4G, loading screen painted`, fixed(median(paint)), 'ms');
        row(`${at}: first visit over good 4G, the title's first frame`, fixed(median(cold)), 'ms');
        row(`${at}: a later visit (cached), the title's first frame`, fixed(median(cached)), 'ms');
        row(`${at}: title to shop, longest main-thread task`, fixed(median(task)), 'ms');
        row(`${at}: title to shop, longest interval between frames`, fixed(median(interval)), 'ms');
        if (canvas === 'accelerated' && throttle === 1) row('bytes sent on a first visit (compressed)', fixed(bytes / 1e6, 2), 'MB');

        const tab = await newTab(browser, {throttle: 1});
        const busy = await busyEvening(tab, server, save, 10000, throttle);
        await tab.context.close();
        const who = `${at}: busy evening (${busy.customers} customers)`;
        row(`${who}, frames a second`, fixed(busy.fps, 1), 'fps');
        row(`${who}, interval between frames p99`, fixed(busy.intervalP99, 1), 'ms');
        row(`${who}, the game's frame work p99`, fixed(busy.workP99, 2), 'ms');
        row(`${who}, long tasks in 10 s (longest)`, `${busy.longTasks} (${fixed(busy.longestTask)})`, 'ms');
      }
    } finally {
      await browser.close();
    }
  }
  const build = JSON.parse(fs.readFileSync(path.join(page, 'index.html'), 'utf8')
    .match(/<script type="application\/json" id="fryshop-build">(.*?)<\/script>/)[1]);
  for (const name of ['fryshop.wasm', 'fryshop.data', 'fryshop.js', 'FryShopGothic.woff2']) {
    const url = build.files[name].url;
    const br = path.join(page, url + '.br');
    row(`${name}: as built / with brotli`, `${fixed(build.files[name].size / 1e3)} / ` +
        `${fs.existsSync(br) ? fixed(fs.statSync(br).size / 1e3) : '-'}`, 'kB');
  }
} finally {
  await server.close();
}
const width = Math.max(...rows.map((r) => r[0].length));
console.log('FryShop in the browser (headless Chromium, 390x844 at 3 device pixels per CSS pixel)');
for (const [what, value, unit] of rows) console.log(`  ${what.padEnd(width)}  ${String(value).padStart(12)} ${unit}`);
