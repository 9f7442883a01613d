// The game installs as an app and plays without the network. On a phone-sized page in the
// browser's own profile (a private window cannot install): Chromium's installability check
// finds nothing missing; the manifest names the game, shows it full screen and upright, and
// its icons (192 and 512, one maskable), the favicon and the touch icon all load at their
// sizes. Once the page has been opened, the server goes away entirely; the game then starts
// from the service worker's copy of the build and plays a stored shop for a minute: the
// basket held until a batch is fried (a second finger taps the settings open meanwhile),
// customers buying, and no request failing.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {
  check,
  inShop,
  look,
  open,
  root,
  runInBrowser,
  settled,
  skipUnlessBuilt,
  started,
  state,
  storeFile,
  tap,
  until,
  where,
  whenTrue,
} from './browser.mjs';

skipUnlessBuilt();
const saveTool = path.join(process.env.FRYSHOP_BUILD_DIR || path.join(root, 'build/release'), 'bin/fryshop-save');

// A shop past its first day with chickens to fry and customers coming.
function shopSave() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'fryshop-offline-'));
  try {
    fs.writeFileSync(
      path.join(work, 'shop.json'),
      JSON.stringify({
        shopName: 'Offline Fry',
        isChickenBuy: true,
        tutorialIndex: 11,
        likePoint: 300,
        rawChicken: 200,
        friedChicken: 0,
      }),
    );
    execFileSync(saveTool, ['encode', path.join(work, 'shop.json'), '-o', path.join(work, 'save')]);
    return fs.readFileSync(path.join(work, 'save'));
  } finally {
    fs.rmSync(work, {recursive: true, force: true});
  }
}

await runInBrowser('Browser installs and plays offline', async (server, browser) => {
  const page = await open(browser, server.url + '?lang=en');
  await whenTrue(page, 'navigator.serviceWorker.controller !== null', 30000);
  const cdp = await page.createCDPSession();
  const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
  check(installabilityErrors.length === 0, `the page cannot be installed: ${JSON.stringify(installabilityErrors)}`);

  const {data} = await cdp.send('Page.getAppManifest');
  const manifest = JSON.parse(data);
  check(manifest.name === 'FryShop' && manifest.short_name === 'FryShop', 'the manifest does not name the game');
  check(
    ['fullscreen', 'standalone'].includes(manifest.display) && manifest.orientation === 'portrait',
    `the app is not shown full screen and upright: ${manifest.display}, ${manifest.orientation}`,
  );
  check(
    /^#[0-9a-f]{6}$/i.test(manifest.theme_color) && /^#[0-9a-f]{6}$/i.test(manifest.background_color),
    'the manifest has no theme and background colours',
  );
  const png = manifest.icons.filter((i) => i.type === 'image/png');
  for (const [size, purpose] of [
    ['192x192', 'any'],
    ['512x512', 'any'],
    ['512x512', 'maskable'],
  ]) {
    check(
      png.some((i) => i.sizes === size && i.purpose === purpose),
      `no ${purpose} icon of ${size}`,
    );
  }
  // Every icon as the page names it, loaded and measured.
  const links = await look(
    page,
    `[...document.querySelectorAll('link[rel~="icon"], link[rel="apple-touch-icon"]')]
    .map((l) => [l.rel, l.getAttribute('href'), l.getAttribute('sizes') || ''])`,
  );
  check(
    links.some((l) => l[0] === 'icon') && links.some((l) => l[0] === 'apple-touch-icon'),
    `no favicon or touch icon: ${JSON.stringify(links)}`,
  );
  const icons = [...png.map((i) => [i.src, i.sizes]), ...links.map((l) => [l[1], l[2]])];
  for (const [src, sizes] of icons) {
    const got = await look(
      page,
      `new Promise((resolve) => {
      const i = new Image();
      i.onload = () => resolve([i.naturalWidth, i.naturalHeight]);
      i.onerror = () => resolve(null);
      i.src = ${JSON.stringify(src)};
    })`,
    );
    check(
      got && (!sizes || `${got[0]}x${got[1]}` === sizes),
      `the icon ${src} (${sizes}) loads as ${JSON.stringify(got)}`,
    );
  }

  // A shop with its stock, in the page's storage; then no network at all: the server is gone.
  await page.goto(server.url + 'LICENSE-OFL.txt');
  await storeFile(page, 'SaveManager.PlayerData', shopSave());
  await server.close();
  const failed = [];
  page.on('requestfailed', (r) => failed.push(r.url()));
  page.on('response', (r) => {
    if (r.status() >= 400) failed.push(`${r.url()} (${r.status()})`);
  });
  await page.goto(server.url + '?lang=en');
  await started(page);
  const opened = await until(page, 'the stored shop', (s) => s.loaded && s.shopName === 'Offline Fry');
  await tap(page, 'TouchButton');
  await inShop(page);
  const inShopAt = (await state(page)).time;
  // The basket held until a batch is fried, and customers buying. A second finger taps the
  // settings open meanwhile, and the first still holds the basket.
  const basket = await settled(page, 'OilBasket');
  const settings = await settled(page, 'SettingButton');
  const cdp2 = await page.createCDPSession();
  const held = {x: basket.x, y: basket.y, id: 0};
  await cdp2.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [held]});
  const second = {x: settings.x, y: settings.y, id: 1};
  await cdp2.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [held, second]});
  await cdp2.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: [second]});
  await where(page, 'BgmSlider');
  await until(page, 'a batch fried', (s) => s.rawChicken < opened.rawChicken, 30000);
  await cdp2.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: [held]});
  await tap(page, 'CloseButton');
  await until(page, 'a sale', (s) => s.gold > opened.gold, 60000);
  // A minute of the shop's evening, offline.
  await until(page, 'a minute in the shop', (s) => s.time > inShopAt + 60, 120000);
  check(failed.length === 0, `requests failed offline: ${failed.join(', ')}`);
  check(page.errors.length === 0, 'the page reported errors offline:\n' + page.errors.join('\n'));
});
