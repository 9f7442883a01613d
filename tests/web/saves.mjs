// Saves travel both ways between the browser and the desktop game, as the player's own
// file: a save made in the browser and exported from the game's settings opens in the
// desktop game, and a save the desktop game wrote, imported through the settings (after a
// question), is the game the page plays. A file that is no save, or a save of a newer game,
// is refused in the game's own notice and changes nothing; a stored save that cannot be read is kept aside
// and reported, as on the desktop; the language chosen in the settings, kept beside the save,
// is the next visit's; a browser that refuses its storage is told to the player.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {
  check,
  eventually,
  importThroughSettings,
  inSettings,
  inShop,
  open,
  phone,
  root,
  runInBrowser,
  skipUnlessBuilt,
  sleep,
  started,
  state,
  storeFile,
  tap,
  until,
  useSave,
  whenTrue,
} from './browser.mjs';

skipUnlessBuilt();
const buildDir = process.env.FRYSHOP_BUILD_DIR || path.join(root, 'build/release');
const game = path.join(buildDir, 'bin/fryshop');
const saveTool = path.join(buildDir, 'bin/fryshop-save');

function desktop(args) {
  return execFileSync(game, args, {
    env: {...process.env, SDL_AUDIODRIVER: 'dummy', SDL_VIDEODRIVER: 'offscreen'},
    stdio: 'pipe',
  }).toString();
}
const decode = (file) => JSON.parse(execFileSync(saveTool, ['decode', file]).toString());

await runInBrowser('Browser saves travel both ways', async (server, browser) => {
  check(fs.existsSync(game) && fs.existsSync(saveTool), `the desktop game is not built in ${buildDir}`);
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'fryshop-saves-'));
  try {
    // The browser to the desktop: a shop of the page's, exported from the settings, opened by
    // the desktop.
    const context = await browser.createBrowserContext();
    const page = await open(context, server.url + '?lang=ko');
    const webRecord = path.join(work, 'web.json');
    fs.writeFileSync(
      webRecord,
      JSON.stringify({shopName: '웹가게', isChickenBuy: true, tutorialIndex: 11, rawChicken: 20, friedChicken: 20}),
    );
    execFileSync(saveTool, ['encode', webRecord, '-o', path.join(work, 'web.save')]);
    await useSave(page, path.join(work, 'web.save'));
    await tap(page, 'TouchButton');
    await inShop(page, 'the shop', (s) => s.shopName === '웹가게');
    const downloads = path.join(work, 'downloads');
    fs.mkdirSync(downloads);
    const browserCdp = await browser.target().createCDPSession();
    await browserCdp.send('Browser.setDownloadBehavior', {
      behavior: 'allow',
      downloadPath: downloads,
      browserContextId: context.id,
    });
    await inSettings(page, 'ExportSaveButton');
    await tap(page, 'ExportSaveButton');
    const exported = path.join(downloads, 'SaveManager.PlayerData');
    await eventually('the exported file', () => fs.existsSync(exported)).catch(() => {});
    check(fs.existsSync(exported), 'the export offered no file');
    await sleep(200);
    check(decode(exported).shopName === '웹가게', 'the exported save does not hold the shop');
    const desktopData = path.join(work, 'desktop');
    fs.mkdirSync(desktopData);
    fs.copyFileSync(exported, path.join(desktopData, 'SaveManager.PlayerData'));
    const log = desktop([
      '--offscreen',
      '--frames',
      '60',
      '--lang',
      'ko',
      '--data-dir',
      desktopData,
      '--config-dir',
      path.join(work, 'config'),
    ]);
    check(!/cannot be read/.test(log), 'the desktop game could not read the browser save:\n' + log);
    const reopened = decode(path.join(desktopData, 'SaveManager.PlayerData'));
    check(reopened.shopName === '웹가게', `the desktop game did not keep the browser's shop: ${reopened.shopName}`);

    // The desktop to the browser: a save the desktop game wrote, imported through the
    // settings after a question.
    const record = path.join(work, 'record.json');
    fs.writeFileSync(
      record,
      JSON.stringify({
        shopName: 'Desk Shop',
        inGameDate: 20200315,
        gold: 123456,
        isChickenBuy: true,
        tutorialIndex: 11,
        rawChicken: 50,
        friedChicken: 50,
      }),
    );
    const deskData = path.join(work, 'desk');
    fs.mkdirSync(deskData);
    execFileSync(saveTool, ['encode', record, '-o', path.join(deskData, 'SaveManager.PlayerData')]);
    desktop([
      '--offscreen',
      '--frames',
      '30',
      '--lang',
      'en',
      '--data-dir',
      deskData,
      '--config-dir',
      path.join(work, 'c2'),
    ]);
    await importThroughSettings(page, path.join(deskData, 'SaveManager.PlayerData'));
    const imported = await until(page, 'the imported save', (s) => s.loaded);
    check(
      imported.shopName === 'Desk Shop' && imported.date === 20200315 && imported.gold === 123456,
      `the page does not play the desktop's save: ${JSON.stringify(imported)}`,
    );

    // A file that is no save: refused in the game's notice, nothing changed, no reload.
    await tap(page, 'TouchButton');
    await inShop(page);
    const junk = path.join(work, 'junk.txt');
    fs.writeFileSync(junk, 'not a save at all');
    const refused = await importThroughSettings(page, junk, {refused: true});
    check(/세이브|save/.test(refused.message), `no notice for a file that is no save: "${refused.message}"`);
    check(refused.shopName === 'Desk Shop' && refused.frame > imported.frame, 'refusing the file changed the game');
    await tap(page, 'OkButton');

    // A save of a newer version of the game is refused as such, never read with defaults.
    const newerRecord = path.join(work, 'newer.json');
    fs.writeFileSync(newerRecord, JSON.stringify({shopName: 'Future', gold: {coins: 5}, vault: [1]}));
    const newerSave = path.join(work, 'newer.save');
    execFileSync(saveTool, ['encode', newerRecord, '-o', newerSave]);
    const newer = await importThroughSettings(page, newerSave, {refused: true});
    check(/더 새로운 버전|newer version/.test(newer.message), `the newer save is not called so: "${newer.message}"`);
    check(newer.shopName === 'Desk Shop' && newer.date === 20200315, 'refusing the newer save changed the game');

    // A stored save that cannot be read (damaged in the browser's storage) is kept aside.
    // The game's page goes first (it saves as it closes); a plain page of the same site
    // damages the stored file; a new game page reads the storage back.
    await page.close();
    const plain = await context.newPage();
    await plain.goto(server.url + 'LICENSE-OFL.txt');
    await storeFile(plain, 'SaveManager.PlayerData', 'garbage');
    await plain.close();
    const fresh = await open(context, server.url + '?lang=ko');
    const damaged = await until(fresh, 'the save read back', (s) => s.loaded);
    check(
      damaged.unreadableSave.startsWith('SaveManager.PlayerData.unreadable-'),
      `the unreadable save was not kept aside: ${JSON.stringify(damaged)}`,
    );
    check(damaged.shopName === '', 'a new game did not start');
    await sleep(300);
    const kept = await fresh.evaluate(
      () =>
        new Promise((resolve) => {
          const req = indexedDB.open('/fryshop');
          req.onsuccess = () => {
            const keys = req.result.transaction(['FILE_DATA']).objectStore('FILE_DATA').getAllKeys();
            keys.onsuccess = () => resolve(keys.result);
          };
        }),
    );
    check(
      kept.some((k) => k.includes('.unreadable-')),
      `the kept file is not in the storage: ${kept.join(', ')}`,
    );

    // The language the player chose before, kept beside the save, is the one a page whose
    // address asks for none starts in (the browser's own language is English).
    await fresh.close();
    const keeper = await context.newPage();
    await keeper.goto(server.url + 'LICENSE-OFL.txt');
    await storeFile(keeper, 'language', 'ko\n');
    await keeper.close();
    const plainAddress = await open(context, server.url);
    const chosen = await state(plainAddress);
    check(chosen.language === 'ko', `the language chosen before was not kept: ${JSON.stringify(chosen)}`);
    await context.close();

    // The language the player switches to in the game's settings is the one the next page
    // whose address asks for none starts in (the browser's own is English).
    const switching = await browser.createBrowserContext();
    const shopRecord = path.join(work, 'shop.json');
    fs.writeFileSync(
      shopRecord,
      JSON.stringify({shopName: 'Desk Shop', isChickenBuy: true, tutorialIndex: 11, rawChicken: 20, friedChicken: 20}),
    );
    const shopSave = path.join(work, 'shop', 'SaveManager.PlayerData');
    fs.mkdirSync(path.dirname(shopSave));
    execFileSync(saveTool, ['encode', shopRecord, '-o', shopSave]);
    const settingsPage = await open(switching, server.url + '?lang=en');
    await useSave(settingsPage, shopSave);
    await until(settingsPage, 'the imported shop', (s) => s.loaded);
    await tap(settingsPage, 'TouchButton');
    await inShop(settingsPage);
    await tap(settingsPage, 'SettingButton');
    await tap(settingsPage, 'KoreanButton');
    await until(settingsPage, 'the game in Korean', (s) => s.language === 'ko');
    // Stored by the browser a moment later; a page closed at once may not keep it.
    await whenTrue(
      settingsPage,
      `new Promise((resolve) => {
      const req = indexedDB.open('/fryshop');
      req.onsuccess = () => {
        const get = req.result.transaction(['FILE_DATA']).objectStore('FILE_DATA').get('/fryshop/language');
        get.onsuccess = () => { req.result.close(); resolve(!!get.result && new TextDecoder().decode(get.result.contents) === 'ko\\n'); };
        get.onerror = () => { req.result.close(); resolve(false); };
      };
      req.onerror = () => resolve(false);
    })`,
    );
    await settingsPage.close();
    const nextVisit = await state(await open(switching, server.url));
    check(
      nextVisit.language === 'ko',
      `the language chosen in the settings was not kept: ${JSON.stringify(nextVisit)}`,
    );
    await switching.close();

    // A browser that refuses the game its storage (as a private window may): the game plays,
    // and the player reads that nothing will be kept.
    const refusing = await browser.createBrowserContext();
    const denied = await refusing.newPage();
    await denied.setViewport(phone);
    await denied.evaluateOnNewDocument(() => {
      IDBFactory.prototype.open = () => {
        throw new DOMException('The user denied the storage.', 'SecurityError');
      };
    });
    await denied.goto(server.url + '?lang=en');
    await started(denied);
    await whenTrue(
      denied,
      `(() => {
      const n = document.getElementById('notice');
      return !n.hidden && n.textContent.includes('your progress is lost when the page closes');
    })()`,
    );
    check((await state(denied)).storageFailing, 'the game does not know its storage is refused');
    await refusing.close();
  } finally {
    fs.rmSync(work, {recursive: true, force: true});
  }
});
