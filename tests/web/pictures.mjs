// The same scripted screens drawn by the desktop game's offscreen renderer (SDL2, software)
// and by the browser (canvas) must agree. Both run the same input script from the same
// save with the same seed, in exact 1/60 s frames, at 540x960 pixels. The pictures are
// compared in tiles of 30x30 pixels: a tile's difference is the mean, over its pixels, of
// the largest colour channel's difference (0..255). Texts are drawn by different
// rasterisers (FreeType with hints, the browser without) and may be fitted a size apart,
// which stays within the tolerance (seen: up to 46); a missing picture or a layout shifted
// by a few pixels does not (seen: 119 and more), and the test shows that on the desktop's
// own picture. Every character the browser draws must come from the game's own fonts (its font
// and the fallback for the letters that one lacks).
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {check, root, runInBrowser, skipUnlessBuilt, sleep, started, useSave} from './browser.mjs';

skipUnlessBuilt();
// The tolerance: no tile may differ by more than this.
const kTileLimit = 60;
const kTile = 30;

const buildDir = process.env.FRYSHOP_BUILD_DIR || path.join(root, 'build/release');
const game = path.join(buildDir, 'bin/fryshop');
const saveTool = path.join(buildDir, 'bin/fryshop-save');
const shots = path.join(root, 'build/web/screens');
fs.mkdirSync(shots, {recursive: true});

const day = '"isChickenBuy":true,"tutorialIndex":11';
const scenes = [
  {name: 'title-ko', lang: 'ko', frames: 90, record: null, script: 'at 89 move 10 10'},
  {
    name: 'name-ko',
    lang: 'ko',
    frames: 200,
    record: null,
    script: 'at 20 click TouchButton\nat 160 click NameInput\nat 170 compose 치\nat 176 text 치킨\nat 190 compose 집',
  },
  {
    name: 'shop-en',
    lang: 'en',
    frames: 420,
    record: `{"shopName":"Crispy Hut",${day},"rawChicken":300,"friedChicken":150,"likePoint":300,"employeeCount":2,"crystal":35}`,
    script: 'at 20 click TouchButton\nat 200 down OilBasket\nat 400 up OilBasket',
  },
  {
    name: 'management-ko',
    lang: 'ko',
    frames: 260,
    record: `{"shopName":"치킨집",${day},"rawChicken":30,"friedChicken":10}`,
    script: 'at 20 click TouchButton\nat 180 click ManagementButton',
  },
  // A translator's new language (a folder of the content, no code): the settings' list
  // scrolled a little by a finger (not so far that the rows only the browser has show),
  // and its button, which a touch chooses.
  {
    name: 'settings-de',
    lang: 'en',
    frames: 330,
    translator: true,
    record: `{"shopName":"Crispy Hut",${day},"rawChicken":30,"friedChicken":10}`,
    script:
      'at 20 click TouchButton\nat 180 click SettingButton\nat 230 down 270 675\nat 232 move 270 665\n' +
      'at 234 move 270 655\nat 236 move 270 645\nat 238 move 270 635\nat 240 up 270 635\n' +
      'at 280 click GermanButton',
  },
];
const seed = 20240611;

// The content as a translator has it once they copied English to a folder of their own and
// translated some of its texts (tests/scenes/data/translator-de.json says which, as for the
// desktop's test of it): the game's content, with the new language beside the others. The
// browser's content is built into the page, so the page gets the new folder's files written
// into its file system before the game starts, where the build would have put them.
function translatorContent(work) {
  const recipe = JSON.parse(fs.readFileSync(path.join(root, 'tests/scenes/data/translator-de.json'), 'utf8'));
  const game = path.join(root, 'content');
  const content = path.join(work, 'translator-content');
  fs.mkdirSync(path.join(content, 'i18n'), {recursive: true});
  for (const entry of fs.readdirSync(game)) {
    if (entry !== 'i18n') fs.symlinkSync(path.join(game, entry), path.join(content, entry));
  }
  for (const entry of fs.readdirSync(path.join(game, 'i18n'))) {
    fs.symlinkSync(path.join(game, 'i18n', entry), path.join(content, 'i18n', entry));
  }
  const folder = path.join(content, 'i18n', 'de');
  fs.cpSync(path.join(game, 'i18n', 'en'), folder, {recursive: true});
  for (const [file, terms] of Object.entries(recipe)) {
    const table =
      file === 'language.json' ? terms : {...JSON.parse(fs.readFileSync(path.join(folder, file), 'utf8')), ...terms};
    fs.writeFileSync(path.join(folder, file), JSON.stringify(table, null, 2) + '\n');
  }
  const files = fs
    .readdirSync(folder)
    .map((file) => ({path: `/content/i18n/de/${file}`, text: fs.readFileSync(path.join(folder, file), 'utf8')}));
  return {dir: content, files};
}

function desktopPicture(scene, work, translator) {
  const data = path.join(work, scene.name);
  fs.mkdirSync(data, {recursive: true});
  if (scene.record) {
    fs.writeFileSync(path.join(data, 'record.json'), scene.record);
    // The desktop run saves over its copy; the browser starts from the same first one.
    execFileSync(saveTool, [
      'encode',
      path.join(data, 'record.json'),
      '-o',
      path.join(work, `${scene.name}.PlayerData`),
    ]);
    fs.copyFileSync(path.join(work, `${scene.name}.PlayerData`), path.join(data, 'SaveManager.PlayerData'));
  }
  fs.writeFileSync(path.join(data, 'play.txt'), scene.script + '\n');
  const out = path.join(shots, `${scene.name}-desktop.png`);
  const content = scene.translator ? {FRYSHOP_CONTENT_DIR: translator.dir} : {};
  execFileSync(
    game,
    [
      '--offscreen',
      '--scale',
      '1',
      '--frames',
      String(scene.frames),
      '--lang',
      scene.lang,
      '--seed',
      String(seed),
      '--data-dir',
      data,
      '--config-dir',
      path.join(data, 'config'),
      '--script',
      path.join(data, 'play.txt'),
      '--screenshot',
      out,
    ],
    {env: {...process.env, SDL_AUDIODRIVER: 'dummy', SDL_VIDEODRIVER: 'offscreen', ...content}, stdio: 'pipe'},
  );
  return {file: out, save: scene.record ? path.join(work, `${scene.name}.PlayerData`) : null};
}

async function browserPicture(browser, url, scene, save, translator) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 540, height: 960, deviceScaleFactor: 1});
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  if (scene.translator) {
    // Written before the game's own content is unpacked (the first step before its start).
    await page.evaluateOnNewDocument((files) => {
      let module;
      Object.defineProperty(window, 'Module', {
        configurable: true,
        get: () => module,
        set: (m) => {
          if (m === module) return;
          module = m;
          m.preRun = [
            () => {
              for (const f of files) {
                FS.mkdirTree(f.path.slice(0, f.path.lastIndexOf('/')));
                FS.writeFile(f.path, f.text);
              }
            },
          ];
        },
      });
    }, translator.files);
  }
  // Every character the page writes, for the check that the game's fonts have it.
  await page.evaluateOnNewDocument(() => {
    window.fryWritten = new Set();
    const fill = CanvasRenderingContext2D.prototype.fillText;
    CanvasRenderingContext2D.prototype.fillText = function (text, ...rest) {
      for (const c of String(text)) fryWritten.add(c);
      return fill.call(this, text, ...rest);
    };
  });
  if (save) {
    // The save in the page's storage, as the desktop game's file is in its folder.
    await page.goto(url + `?lang=${scene.lang}`);
    await started(page);
    await useSave(page, save);
  }
  // The script drives the page as a developer's setting, kept in the page's storage (an
  // address cannot drive a game).
  const script = `${scene.script}\nat ${scene.frames} screenshot ${scene.name}.png`;
  const developer = new URLSearchParams({seed: String(seed), exact: '1', script}).toString();
  await page.evaluateOnNewDocument((options) => localStorage.setItem('fryshop-developer', options), developer);
  await page.goto(url + `?lang=${scene.lang}`);
  const shot = await page.waitForFunction(
    (n) => window.Module && Module.fryShots && Module.fryShots[n],
    {timeout: 60000},
    `${scene.name}.png`,
  );
  const dataUrl = await shot.jsonValue();
  if (process.env.FRYSHOP_TEST_VERBOSE)
    console.log(scene.name, JSON.stringify(await page.evaluate(() => Module.fryState())));
  const file = path.join(shots, `${scene.name}-browser.png`);
  fs.writeFileSync(file, Buffer.from(dataUrl.split(',')[1], 'base64'));
  check(errors.length === 0, `${scene.name}: the page reported errors: ${errors.join('; ')}`);
  // A character the game's (cut down) fonts lack is drawn from whatever font the browser
  // falls back to, unlike the desktop: such a character measures differently in front of
  // two different fallbacks.
  const missing = await page.evaluate(() => {
    const g = document.createElement('canvas').getContext('2d');
    const width = (c, fallback) => {
      g.font = `40px "FryShop Gothic", "FryShop Sans", ${fallback}`;
      return g.measureText(c).width;
    };
    return [...fryWritten].filter((c) => c.trim() !== '' && width(c, 'monospace') !== width(c, 'serif'));
  });
  check(missing.length === 0, `${scene.name}: the game's fonts have no ${missing.map((c) => `"${c}"`).join(', ')}`);
  return {page, context, file};
}

// Compares two PNG files in the page; also writes a picture of the tile differences.
async function compare(page, a, b, diffFile, alter = '') {
  const urls = [a, b].map((f) => 'data:image/png;base64,' + fs.readFileSync(f).toString('base64'));
  const result = await page.evaluate(
    async (ua, ub, tile, alterWith) => {
      const pixels = async (u) => {
        // (An image, not a fetch: the page's own policy lets it fetch nothing but its site.)
        const img = new Image();
        img.src = u;
        await img.decode();
        const c = new OffscreenCanvas(img.width, img.height);
        const g = c.getContext('2d');
        g.drawImage(img, 0, 0);
        return {w: img.width, h: img.height, g, c};
      };
      const pa = await pixels(ua),
        pb = await pixels(ub);
      if (alterWith === 'shift') {
        // The same picture with its layout moved 6 pixels right and down.
        const copy = new OffscreenCanvas(pb.w, pb.h);
        copy.getContext('2d').drawImage(pb.c, 6, 6);
        pb.g.drawImage(copy, 0, 0);
      } else if (alterWith === 'missing') {
        // One picture left out: a 60x60 area of the screen painted as the sky behind it.
        pb.g.fillStyle = '#6e88b0';
        pb.g.fillRect(240, 600, 60, 60);
      }
      if (pa.w !== pb.w || pa.h !== pb.h) return {error: `sizes differ: ${pa.w}x${pa.h} and ${pb.w}x${pb.h}`};
      const da = pa.g.getImageData(0, 0, pa.w, pa.h).data,
        db = pb.g.getImageData(0, 0, pb.w, pb.h).data;
      const out = new OffscreenCanvas(pa.w, pa.h);
      const og = out.getContext('2d');
      let worst = 0,
        worstAt = null,
        total = 0,
        tiles = 0;
      for (let ty = 0; ty < pa.h; ty += tile) {
        for (let tx = 0; tx < pa.w; tx += tile) {
          let sum = 0,
            n = 0;
          for (let y = ty; y < Math.min(ty + tile, pa.h); y++) {
            for (let x = tx; x < Math.min(tx + tile, pa.w); x++) {
              const i = (y * pa.w + x) * 4;
              sum += Math.max(
                Math.abs(da[i] - db[i]),
                Math.abs(da[i + 1] - db[i + 1]),
                Math.abs(da[i + 2] - db[i + 2]),
              );
              n++;
            }
          }
          const d = sum / n;
          total += d;
          tiles++;
          if (d > worst) {
            worst = d;
            worstAt = [tx, ty];
          }
          og.fillStyle = `rgb(${Math.min(255, d * 6)},0,0)`;
          og.fillRect(tx, ty, tile, tile);
        }
      }
      const blob = await out.convertToBlob({type: 'image/png'});
      const bytes = new Uint8Array(await blob.arrayBuffer());
      let s = '';
      for (const x of bytes) s += String.fromCharCode(x);
      return {worst, worstAt, mean: total / tiles, diffPng: btoa(s)};
    },
    urls[0],
    urls[1],
    kTile,
    alter,
  );
  if (result.error) throw new Error(result.error);
  if (diffFile) fs.writeFileSync(diffFile, Buffer.from(result.diffPng, 'base64'));
  return result;
}

await runInBrowser('Browser pictures match the desktop', async (server, browser) => {
  check(fs.existsSync(game) && fs.existsSync(saveTool), `the desktop game is not built in ${buildDir}`);
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'fryshop-pictures-'));
  const failures = [];
  try {
    const translator = translatorContent(work);
    for (const scene of scenes) {
      const desktop = desktopPicture(scene, work, translator);
      const {page, context, file} = await browserPicture(browser, server.url, scene, desktop.save, translator);
      const same = await compare(page, desktop.file, file, path.join(shots, `${scene.name}-difference.png`));
      console.log(
        `${scene.name}: worst tile ${same.worst.toFixed(1)} at ${same.worstAt}, mean ${same.mean.toFixed(2)}` +
          ` (limit ${kTileLimit})`,
      );
      if (same.worst > kTileLimit)
        failures.push(`${scene.name} differs: worst tile ${same.worst.toFixed(1)} at ${same.worstAt}`);
      if (scene === scenes[scenes.length - 1]) {
        // The comparison itself must catch what it is there for.
        for (const alter of ['shift', 'missing']) {
          const changed = await compare(page, desktop.file, desktop.file, null, alter);
          console.log(`desktop picture against itself, ${alter}: worst tile ${changed.worst.toFixed(1)}`);
          if (changed.worst <= kTileLimit)
            failures.push(`a ${alter} picture passed the comparison (${changed.worst.toFixed(1)})`);
        }
      }
      await context.close();
      await sleep(50);
    }
  } finally {
    fs.rmSync(work, {recursive: true, force: true});
  }
  check(failures.length === 0, failures.join('\n'));
});
