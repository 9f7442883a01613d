// The browser benchmark's measures, each on a phone-sized page (390x844 CSS pixels at 3 device
// pixels each, touch) in a browser context of its own, with the CPU slowed as a phone's
// (CDP Emulation.setCPUThrottlingRate) and, for a first visit, the network of one. What a
// frame costs is read from the page's whole main thread (the intervals between animation
// frames and the long tasks the page reports), not only from the game's own timer.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {look, phone, sleep, started, state, storeFile, tap, until, where} from '../../tests/web/browser.mjs';

export const percentile = (values, p) => {
  if (values.length === 0) return NaN;
  const v = [...values].sort((a, b) => a - b);
  return v[Math.min(v.length - 1, Math.floor((p / 100) * v.length))];
};
export const median = (values) => percentile(values, 50);

// Good 4G: 9 Mbit/s down, 60 ms of latency.
export const good4g = {offline: false, latency: 60, downloadThroughput: 9e6 / 8, uploadThroughput: 1.5e6 / 8};

// Watches the page's long tasks and paints from its start.
const watcher = `(() => {
  window.fryLongTasks = [];
  try {
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) fryLongTasks.push({start: e.startTime, duration: e.duration});
    }).observe({type: 'longtask', buffered: true});
  } catch (e) {}
})();`;

// A tab of a new browser context (nothing cached, nothing stored), slowed `throttle` times.
export async function newTab(browser, {throttle = 1, network = null, viewport = phone} = {}) {
  const context = await browser.createBrowserContext();
  const tab = await context.newPage();
  await tab.setViewport(viewport);
  const cdp = await tab.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: throttle});
  if (network) {
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', {cacheDisabled: false});
    await cdp.send('Network.emulateNetworkConditions', network);
  }
  await tab.evaluateOnNewDocument(watcher);
  tab.cdp = cdp;
  tab.context = context;
  return tab;
}

// From the start of the navigation: the first paint (the loading screen), the title's first
// frame, and the bytes the server sent.
export async function load(tab, server, url) {
  const before = server.stats.bytes;
  await tab.goto(url);
  const firstFrame = await started(tab, 120000);
  const paint = await look(tab, `(performance.getEntriesByName('first-contentful-paint')[0] || {}).startTime || null`);
  return {firstFrame, firstPaint: paint, bytes: server.stats.bytes - before};
}

// The page's frames for `ms` milliseconds: the intervals between animation frames, the game's
// own work of each frame, and the long tasks that began in that time.
export async function frames(tab, ms) {
  const r = await look(
    tab,
    `new Promise((resolve) => {
    const began = performance.now();
    const work = Module.fryFrameTimes.length;
    const intervals = [];
    let last = began;
    const step = (now) => {
      intervals.push(now - last);
      last = now;
      if (now - began < ${ms}) requestAnimationFrame(step);
      else resolve({intervals, work: Module.fryFrameTimes.slice(work),
                    longTasks: fryLongTasks.filter((t) => t.start >= began).map((t) => t.duration)});
    };
    requestAnimationFrame(step);
  })`,
  );
  r.intervals.shift();
  const seconds = r.intervals.reduce((a, b) => a + b, 0) / 1000;
  return {
    fps: r.intervals.length / seconds,
    intervalP50: median(r.intervals),
    intervalP99: percentile(r.intervals, 99),
    workP50: median(r.work),
    workP99: percentile(r.work, 99),
    longTasks: r.longTasks.length,
    longestTask: r.longTasks.length ? Math.max(...r.longTasks) : 0,
  };
}

// The title opening the shop: from the touch until the shop has stood two seconds, the
// longest main-thread task and the longest interval between frames.
export async function titleToShop(tab) {
  await sleep(3000);
  const from = await look(tab, 'performance.now()');
  await tap(tab, 'TouchButton');
  await until(tab, 'the shop', (s) => s.scene === 'Main', 60000);
  const r = await look(
    tab,
    `new Promise((resolve) => {
    const began = performance.now();
    const intervals = [];
    let last = began;
    const step = (now) => {
      intervals.push(now - last);
      last = now;
      if (now - began < 2000) requestAnimationFrame(step);
      else resolve({intervals, longTasks: fryLongTasks.filter((t) => t.start >= ${from}).map((t) => t.duration)});
    };
    requestAnimationFrame(step);
  })`,
  );
  return {
    longestTask: r.longTasks.length ? Math.max(...r.longTasks) : 0,
    longTasks: r.longTasks.length,
    longestInterval: Math.max(...r.intervals),
  };
}

// A save of a busy shop: a figure every 0.3 s, stock for the whole evening.
export function busySave(buildDir) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'fryshop-web-bench-'));
  fs.writeFileSync(
    path.join(work, 'busy.json'),
    JSON.stringify({
      shopName: '치킨집',
      isChickenBuy: true,
      tutorialIndex: 11,
      likePoint: 2000,
      rawChicken: 1e6,
      friedChicken: 1e6,
    }),
  );
  execFileSync(path.join(buildDir, 'bin/fryshop-save'), [
    'encode',
    path.join(work, 'busy.json'),
    '-o',
    path.join(work, 'SaveManager.PlayerData'),
  ]);
  const bytes = fs.readFileSync(path.join(work, 'SaveManager.PlayerData'));
  fs.rmSync(work, {recursive: true, force: true});
  return bytes;
}

// The busy evening: the save stored, the shop opened, the basket held by a finger, about 20
// customers on the street; then the frames of `ms` milliseconds, slowed `throttle` times
// from there (getting there at full speed is quicker).
export async function busyEvening(tab, server, save, ms, throttle) {
  await tab.goto(server.url + '?lang=ko');
  await started(tab, 120000);
  await tab.goto(server.url + 'LICENSE-OFL.txt');
  await storeFile(tab, 'SaveManager.PlayerData', save);
  await tab.goto(server.url + '?lang=ko');
  await started(tab, 120000);
  await until(tab, 'the save', (s) => s.loaded && s.shopName === '치킨집', 60000);
  await tap(tab, 'TouchButton');
  await until(tab, 'the shop', (s) => s.scene === 'Main', 60000);
  const basket = await where(tab, 'OilBasket');
  await sleep(1500);
  await tab.touchscreen.touchStart(basket.x, basket.y);
  await until(tab, 'the street full', (s) => s.customers >= 20, 120000);
  await tab.cdp.send('Emulation.setCPUThrottlingRate', {rate: throttle});
  await sleep(2000);
  // A slow page keeps its figures longer on the street (they walk in game time, come in real
  // time), so the street fills while it is measured: both counts are kept.
  const before = (await state(tab)).customers;
  const r = await frames(tab, ms);
  r.customers = [before, (await state(tab)).customers];
  await tab.touchscreen.touchEnd();
  return r;
}
