// A new build of the game takes over whole, at the next start, and says so once. The host
// serves a first build; a player opens it (its service worker keeps it) and names a shop.
// The host then serves a second build in its place (a different page script, so different
// files); the next start still plays the first build, whole, while the second installs
// beside it; the start after that plays the second build, whole, says it was updated, and
// keeps the player's shop; the next start says nothing more. "Whole": every file the page
// loaded is one of its own build's list.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {
  check,
  launch,
  look,
  nameShop,
  open,
  pageDir,
  root,
  run,
  skipUnlessBuilt,
  started,
  state,
  tap,
  until,
  whenTrue,
} from './browser.mjs';
import {startServer} from '../../scripts/web-server.mjs';

skipUnlessBuilt();
const stage = path.join(path.dirname(pageDir()), 'stage');
if (!fs.existsSync(path.join(stage, 'fryshop.js'))) {
  console.log(`skipped: no compiler output in ${stage} (make web makes it)`);
  process.exit(77);
}

// The builds' own lists of files, and what the page loaded.
const loaded = (page) =>
  look(
    page,
    `(() => {
  const build = JSON.parse(document.getElementById('fryshop-build').textContent);
  const own = new Set(Object.values(build.files).map((f) => f.url));
  const names = performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname.slice(1))
    .filter((n) => /\\.[0-9a-f]{10}\\./.test(n));
  return {build: build.id, game: Module.fryBuild, foreign: names.filter((n) => !own.has(n)), count: names.length};
})()`,
  );
const noticeText = (page) =>
  look(
    page,
    `document.getElementById('notice').hidden ? '' :
                                         document.getElementById('notice').textContent`,
  );

await run('Browser update takes over whole', async () => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'fryshop-update-'));
  const server = await startServer({dir: pageDir()});
  const browser = await launch();
  try {
    // The second build: the same game with another page script.
    const sources = path.join(work, 'sources');
    fs.cpSync(path.join(root, 'src/app/fryshop-web'), sources, {recursive: true});
    fs.appendFileSync(path.join(sources, 'page-shell.js'), '// the next build\n');
    const second = path.join(work, 'second');
    execFileSync(
      process.execPath,
      [path.join(root, 'scripts/web-package.mjs'), stage, sources, path.join(root, 'content'), second, '--plain'],
      {stdio: 'pipe'},
    );

    const page = await open(browser, server.url + '?lang=en');
    await whenTrue(page, 'navigator.serviceWorker.controller !== null', 30000);
    const first = await loaded(page);
    check(first.foreign.length === 0 && first.build === first.game, `the first build mixed: ${JSON.stringify(first)}`);
    await tap(page, 'TouchButton');
    const named = await look(page, 'Date.now()');
    await nameShop(page, 'Build One');
    // The browser stores the named game a moment later.
    await whenTrue(
      page,
      `new Promise((resolve) => {
      const req = indexedDB.open('/fryshop');
      req.onsuccess = () => {
        const get = req.result.transaction(['FILE_DATA']).objectStore('FILE_DATA').get('/fryshop/SaveManager.PlayerData');
        get.onsuccess = () => { req.result.close(); resolve(!!get.result && get.result.timestamp.getTime() >= ${named}); };
        get.onerror = () => { req.result.close(); resolve(false); };
      };
      req.onerror = () => resolve(false);
    })`,
    );

    // The host switches; the page starts again and plays what the browser keeps.
    server.serveFrom(second);
    await page.reload();
    await started(page);
    const kept = await loaded(page);
    check(
      kept.build === first.build && kept.game === first.build && kept.foreign.length === 0,
      `the start after the host switched did not play the kept build whole: ${JSON.stringify(kept)}`,
    );
    await whenTrue(page, `navigator.serviceWorker.getRegistration().then((r) => !!(r && r.waiting))`, 60000);

    // The next start takes the new build, says so, and keeps the game.
    await page.reload();
    await whenTrue(page, `window.fryFirstFrameAt && Module.fryBuild !== ${JSON.stringify(first.build)}`, 60000);
    const updated = await loaded(page);
    check(
      updated.build !== first.build && updated.game === updated.build && updated.foreign.length === 0,
      `the next start did not play the new build whole: ${JSON.stringify(updated)}`,
    );
    check(/updated/.test(await noticeText(page)), `no word of the update: "${await noticeText(page)}"`);
    check(
      (await until(page, 'the game read back', (s) => s.loaded)).shopName === 'Build One',
      'the update lost the shop',
    );
    await page.reload();
    await started(page);
    check(!/updated/.test(await noticeText(page)), 'the update was told twice');
    check((await loaded(page)).build === updated.build, 'a later start went back to the old build');
    check(page.errors.length === 0, 'the page reported errors:\n' + page.errors.join('\n'));
    check((await state(page)).shopName === 'Build One', 'the shop is gone');
  } finally {
    await browser.close();
    await server.close();
    fs.rmSync(work, {recursive: true, force: true});
  }
});
