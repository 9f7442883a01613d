// FryShop in headless Chromium on a phone-sized page (390x844 CSS pixels at 3 device pixels
// each, touch), measured (reported by `make bench`, never asserted), with the CPU at full
// speed and slowed 4 times (a mid-range phone), on the canvas a phone's GPU gives
// (SwiftShader) and on the software canvas:
// - a first visit over good 4G (9 Mbit/s, 60 ms): the loading screen's first paint and the
//   title's first frame, from the start of the navigation (each in a new browser context, so
//   nothing is cached or stored), and the bytes the server sent;
// - a later visit, from the browser's cache: the title's first frame;
// - the title opening the shop: the longest main-thread task and the longest interval
//   between frames, from the touch until the shop has stood two seconds;
// - a busy evening (about 20 customers, the basket held): frames a second, the 99th
//   percentile of the interval between frames and of the game's own work in a frame, and
//   the long tasks (over 50 ms) in ten seconds;
// - Lighthouse's performance and accessibility scores in its mobile preset.
// Every figure is the median of its runs (three unless told). The machine's load is printed
// with them: on a shared machine the frame figures follow it.
// Usage: node web-bench.mjs [BUILD_DIR] [--runs N] [--only CANVAS-THROTTLE,...] [--json FILE]
//   BUILD_DIR: the desktop build, for its save tool; --only accelerated-4x,software-1x runs
//   only those (and no Lighthouse unless "lighthouse" is named); --json writes the figures.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {parseArgs} from 'node:util';

import {launch, pageDir, root, serve, sleep} from '../../tests/web/browser.mjs';

import {lighthouseScores} from './lighthouse.mjs';
import {busyEvening, busySave, good4g, load, median, newTab, titleToShop} from './measures.mjs';

const {values: options, positionals} = parseArgs({
  allowPositionals: true,
  options: {runs: {type: 'string', default: '3'}, only: {type: 'string'}, json: {type: 'string'}},
});
const runs = Number(options.runs);
if (!Number.isInteger(runs) || runs < 1) {
  console.error(`web-bench: --runs takes a whole number above 0, not "${options.runs}"`);
  process.exit(2);
}
const canvases = ['accelerated', 'software'],
  throttles = [1, 4];
const known = [...canvases.flatMap((c) => throttles.map((t) => `${c}-${t}x`)), 'lighthouse'];
const only = options.only ? options.only.split(',') : known;
for (const name of only) {
  if (!known.includes(name)) {
    console.error(`web-bench: --only names one of ${known.join(', ')}, not "${name}"`);
    process.exit(2);
  }
}
const buildDir = positionals[0] || path.join(root, 'build/release');
const page = pageDir();
if (!fs.existsSync(path.join(page, 'index.html'))) {
  console.error(`web-bench: no browser build in ${page} (make web builds it)`);
  process.exit(1);
}

// Each figure: a readable line, a stable key for the JSON, its unit, its median and its runs.
const rows = [];
const row = (key, what, unit, samples, digits = 0) => {
  const value = median(samples);
  rows.push({key, what, unit, value, runs: samples, text: Number.isFinite(value) ? value.toFixed(digits) : '-'});
};
const load1 = () => os.loadavg()[0].toFixed(1);
const loadBefore = load1();

const server = await serve();
const save = busySave(buildDir);
try {
  for (const canvas of canvases) {
    if (!throttles.some((t) => only.includes(`${canvas}-${t}x`))) continue;
    const browser = await launch({canvas});
    try {
      for (const throttle of throttles) {
        if (!only.includes(`${canvas}-${throttle}x`)) continue;
        const key = `${canvas}.${throttle}x`,
          at = `${canvas}, ${throttle}x`;
        const cold = [],
          paint = [],
          cached = [],
          task = [],
          interval = [],
          bytes = [];
        for (let i = 0; i < runs; i++) {
          const tab = await newTab(browser, {throttle, network: good4g});
          const first = await load(tab, server, server.url + '?lang=ko');
          cold.push(first.firstFrame);
          paint.push(first.firstPaint);
          bytes.push(first.bytes / 1e6);
          await sleep(500);
          await tab.cdp.send('Network.emulateNetworkConditions', {
            offline: false,
            latency: 0,
            downloadThroughput: -1,
            uploadThroughput: -1,
          });
          cached.push((await load(tab, server, server.url + '?lang=ko')).firstFrame);
          const opened = await titleToShop(tab);
          task.push(opened.longestTask);
          interval.push(opened.longestInterval);
          await tab.context.close();
        }
        row(`${key}.coldPaint`, `${at}: first visit over good 4G, loading screen painted`, 'ms', paint);
        row(`${key}.coldTitle`, `${at}: first visit over good 4G, the title's first frame`, 'ms', cold);
        row(`${key}.cachedTitle`, `${at}: a later visit (cached), the title's first frame`, 'ms', cached);
        row(`${key}.titleToShopTask`, `${at}: title to shop, longest main-thread task`, 'ms', task);
        row(`${key}.titleToShopInterval`, `${at}: title to shop, longest interval between frames`, 'ms', interval);
        if (canvas === 'accelerated' && throttle === 1) {
          row('firstVisitBytes', 'bytes sent on a first visit (compressed)', 'MB', bytes, 2);
        }

        const fps = [],
          intervalP99 = [],
          workP99 = [],
          longTasks = [],
          longest = [],
          customers = [];
        for (let i = 0; i < runs; i++) {
          const tab = await newTab(browser, {throttle: 1});
          const busy = await busyEvening(tab, server, save, 10000, throttle);
          await tab.context.close();
          fps.push(busy.fps);
          intervalP99.push(busy.intervalP99);
          workP99.push(busy.workP99);
          longTasks.push(busy.longTasks);
          longest.push(busy.longestTask);
          customers.push(busy.customers[0], busy.customers[1]);
        }
        const who = `${at}: busy evening (${Math.min(...customers)}-${Math.max(...customers)} customers)`;
        row(`${key}.busyFps`, `${who}, frames a second`, 'fps', fps, 1);
        row(`${key}.busyIntervalP99`, `${who}, interval between frames p99`, 'ms', intervalP99, 1);
        row(`${key}.busyWorkP99`, `${who}, the game's frame work p99`, 'ms', workP99, 2);
        row(`${key}.busyLongTasks`, `${who}, long tasks (> 50 ms) in 10 s`, '', longTasks);
        row(`${key}.busyLongestTask`, `${who}, longest task`, 'ms', longest);
      }
    } finally {
      await browser.close();
    }
  }
  if (only.includes('lighthouse')) {
    const lh = await lighthouseScores(server.url + '?lang=ko', runs);
    row('lighthouse.performance', 'Lighthouse (mobile): performance', '/100', lh.runs.performance);
    row('lighthouse.accessibility', 'Lighthouse (mobile): accessibility', '/100', lh.runs.accessibility);
    for (const [name, value] of Object.entries(lh.metrics)) {
      const shift = name === 'cumulative-layout-shift';
      row(
        `lighthouse.${name}`,
        `Lighthouse (mobile): ${name.replaceAll('-', ' ')}`,
        shift ? '' : 'ms',
        [value],
        shift ? 3 : 0,
      );
    }
    if (lh.failed.length) console.log(`Lighthouse: accessibility audits that failed: ${lh.failed.join(', ')}`);
  }
  const build = JSON.parse(
    fs
      .readFileSync(path.join(page, 'index.html'), 'utf8')
      .match(/<script type="application\/json" id="fryshop-build">(.*?)<\/script>/)[1],
  );
  for (const name of ['fryshop.wasm', 'fryshop.data', 'fryshop.js', 'FryShopGothic.woff2']) {
    const url = build.files[name].url;
    const br = path.join(page, url + '.br');
    const sizes =
      `${(build.files[name].size / 1e3).toFixed(0)} / ` +
      `${fs.existsSync(br) ? (fs.statSync(br).size / 1e3).toFixed(0) : '-'}`;
    rows.push({
      key: `size.${name}`,
      what: `${name}: as built / with brotli`,
      unit: 'kB',
      text: sizes,
      value: build.files[name].size / 1e3,
      brotli: fs.existsSync(br) ? fs.statSync(br).size / 1e3 : null,
    });
  }
} finally {
  await server.close();
}
const machine = `load average ${loadBefore} at the start, ${load1()} at the end, ${os.cpus().length} cores`;
const width = Math.max(...rows.map((r) => r.what.length));
console.log('FryShop in the browser (headless Chromium, 390x844 at 3 device pixels per CSS pixel)');
console.log(`  median of ${runs} run(s); the machine: ${machine}`);
for (const r of rows) console.log(`  ${r.what.padEnd(width)}  ${r.text.padStart(12)} ${r.unit}`);
if (options.json) {
  fs.writeFileSync(
    options.json,
    JSON.stringify({runs, machine, figures: rows.map((r) => ({...r, text: undefined}))}, null, 1) + '\n',
  );
  console.log(`  (written to ${options.json})`);
}
