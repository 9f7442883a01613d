// A browser that keeps no site data for the game (the player blocked it, as a strict private
// window does): storage, the one-tab lock and the service worker are all refused. The game
// still starts and plays, and says once, in the player's language, that the progress will
// not be kept; playing on (a new shop named, the shop opened) says it no more.
import fs from 'node:fs';
import path from 'node:path';

import {
  check,
  launch,
  look,
  nameShop,
  phone,
  root,
  run,
  serve,
  skipUnlessBuilt,
  sleep,
  started,
  tap,
  until,
} from './browser.mjs';

skipUnlessBuilt();
// The game's own words for it, in Korean.
const terms = JSON.parse(fs.readFileSync(path.join(root, 'content/i18n/ko/web.json'), 'utf8'));
const warning = terms.webStorageFailing;

await run('Browser plays with storage refused', async () => {
  const server = await serve();
  const browser = await launch({preferences: {profile: {default_content_setting_values: {cookies: 2}}}});
  try {
    const page = await browser.newPage();
    await page.setViewport(phone);
    page.errors = [];
    page.on('pageerror', (e) => page.errors.push(e.message));
    // Every notice the page shows, as it shows it (each shown notice is a new text).
    await page.evaluateOnNewDocument(() => {
      window.noticesShown = [];
      document.addEventListener('DOMContentLoaded', () => {
        const n = document.getElementById('notice');
        new MutationObserver(() => window.noticesShown.push(n.textContent)).observe(n, {childList: true});
      });
    });
    await page.goto(server.url + '?lang=ko');
    await started(page, 60000);
    await until(page, 'the game started, its storage refused', (s) => s.loaded && s.storageFailing, 60000);
    await tap(page, 'TouchButton');
    await nameShop(page, '가게');
    await sleep(2000);
    const shown = await look(page, 'noticesShown');
    const warned = shown.filter((t) => t.includes(warning.split('\n')[0]));
    check(
      warned.length === 1,
      `the player was told ${warned.length} times that nothing is kept: ${JSON.stringify(shown)}`,
    );
    check(page.errors.length === 0, 'the page reported errors:\n' + page.errors.join('\n'));
  } finally {
    await browser.close();
    await server.close();
  }
});
