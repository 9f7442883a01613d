// A game moves from the phone's browser to the desktop and back through the game's own
// services server: the page plays to the day's end and keeps its cloud copy on the server,
// shows a transfer code in its settings; the desktop game (offscreen, scripted) enters the
// code and goes on from the phone's day; then both write, and the longer-played game stays
// the cloud's, the other kept as its previous copy; a phone that starts anew enters a code
// of the desktop's account and plays the cloud's game.
import {execFileSync, spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {
  check,
  eventually,
  inSettings,
  inShop,
  open,
  phone,
  root,
  runInBrowser,
  skipUnlessBuilt,
  sleep,
  tap,
  until,
  useSave,
  whenTrue,
} from './browser.mjs';

skipUnlessBuilt();
const buildDir = process.env.FRYSHOP_BUILD_DIR || path.join(root, 'build/release');
const bin = (name) => path.join(buildDir, 'bin', name);

// The server, on a free port of this machine, answering the page's origin.
async function startServices(data, origin) {
  const child = spawn(
    bin('fryshop-services'),
    ['--data', data, '--port', '0', '--allow-origin', origin, '--log-level', 'warn'],
    {stdio: ['ignore', 'pipe', 'inherit']},
  );
  let out = '';
  const url = await new Promise((resolve, reject) => {
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const m = /listening on (http:\/\/127\.0\.0\.1:\d+)/.exec(out);
      if (m) resolve(m[1]);
    });
    child.on('exit', (code) => reject(new Error(`fryshop-services ended (${code}): ${out}`)));
  });
  return {url, stop: () => child.kill('SIGTERM')};
}

const encode = (work, name, record) => {
  const json = path.join(work, `${name}.json`);
  fs.writeFileSync(json, JSON.stringify(record));
  const file = path.join(work, name, 'SaveManager.PlayerData');
  fs.mkdirSync(path.dirname(file), {recursive: true});
  execFileSync(bin('fryshop-save'), ['encode', json, '-o', file]);
  return file;
};
const decode = (file) => JSON.parse(execFileSync(bin('fryshop-save'), ['decode', file]).toString());

// The shop ends its day: a customer finds it sold out, the receipt is confirmed.
async function endTheDay(page, date) {
  await tap(page, 'ConfirmButton');
  return until(page, `the day ${date}`, (s) => s.date === date && s.scene === 'Main', 30000);
}

await runInBrowser('Browser cloud save moves between the phone and the desktop', async (server, browser) => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'fryshop-cloud-'));
  const services = await startServices(path.join(work, 'server'), new URL(server.url).origin);
  // The page's host lets it call the server, as a host of the game names its server.
  server.connect.push(services.url);
  try {
    // The phone: a game late on its tenth evening, sold out; the page signs up on the server.
    const page = await open(browser, `${server.url}?lang=en`, phone, {
      developer: new URLSearchParams({services: services.url}).toString(),
    });
    await useSave(
      page,
      encode(work, 'phone', {
        shopName: 'Phone Fry',
        inGameDate: 20200110,
        inGameTime: 2350,
        isChickenBuy: true,
        tutorialIndex: 11,
        rawChicken: 0,
        friedChicken: 0,
      }),
    );
    await tap(page, 'TouchButton');
    await inShop(page, 'the shop open', (s) => s.clock > 2350);

    // Its settings show a transfer code; then the day ends and the page writes its cloud copy.
    await inSettings(page, 'ShowCodeButton', {finger: true});
    await tap(page, 'ShowCodeButton');
    const code = String(
      await whenTrue(page, `(Module.fryWhere('CodeText') || {}).text?.match(/[A-Z]{4}-[A-Z]{4}/)?.[0]`),
    );
    await tap(page, 'CloseButton');
    const day11 = await endTheDay(page, 20200111);
    check(day11.shopName === 'Phone Fry', 'the page lost its shop');

    // The desktop, on a game of its own, enters the code and goes on from the phone's day.
    const deskSave = encode(work, 'desk', {
      shopName: 'Desk Fry',
      inGameDate: 20200101,
      isChickenBuy: true,
      tutorialIndex: 11,
    });
    const deskData = path.dirname(deskSave);
    const script = path.join(work, 'desk.script');
    fs.writeFileSync(
      script,
      [
        'at 30 click TouchButton',
        'at 150 click SettingButton',
        'at 210 down 270 660',
        'at 212 move 270 560',
        'at 214 move 270 460',
        'at 216 move 270 360',
        'at 218 move 270 300',
        'at 220 up 270 300',
        'at 260 click CodeInput',
        `at 265 text ${code.toLowerCase()}`,
        'at 270 click UseCodeButton',
        'at 320 click YesButton',
        '',
      ].join('\n'),
    );
    execFileSync(
      bin('fryshop'),
      [
        '--offscreen',
        '--frames',
        '1500',
        '--script',
        script,
        '--lang',
        'en',
        '--data-dir',
        deskData,
        '--config-dir',
        path.join(work, 'desk-config'),
        '--services',
        services.url,
      ],
      {env: {...process.env, SDL_AUDIODRIVER: 'dummy', SDL_VIDEODRIVER: 'offscreen'}, stdio: 'pipe'},
    );
    const desk = decode(deskSave);
    check(
      desk.shopName === 'Phone Fry' && desk.inGameDate === 20200111,
      `the desktop did not go on from the phone's day: ${desk.shopName} ${desk.inGameDate}`,
    );
    const account = JSON.parse(fs.readFileSync(path.join(deskData, 'cloud-account.json'), 'utf8'));
    const slot = async (query = '') => {
      const r = await fetch(`${services.url}/v1/slots/save${query}`, {
        headers: {Authorization: `Bearer ${account.deviceId}.${account.secret}`},
      });
      return r.json();
    };
    check((await slot()).inGameDate === 20200111, 'the desktop wrote no cloud copy as it closed');

    // The phone plays its next day, from the version it last wrote: its game is now the
    // longer one, and stays the cloud's; the desktop's is the previous copy.
    // It opens without chicken, and the first customer finds it sold out.
    await tap(page, 'CloseButton');
    await tap(page, 'YesButton');
    await endTheDay(page, 20200112);
    await eventually('the cloud copy of the 12th', async () => (await slot()).inGameDate === 20200112).catch(() => {});
    const current = await slot();
    const previous = await slot('?copy=previous');
    check(current.inGameDate === 20200112, `the longer game is not the cloud's: ${current.inGameDate}`);
    check(previous.inGameDate === 20200111, `the desktop's game was not kept: ${previous.inGameDate}`);
    check(page.errors.length === 0, `the page logged errors: ${page.errors.join('\n')}`);

    // And back: the desktop shows a code (its settings ask the server for one, as here) and a
    // phone that starts anew, a game of its own on it, enters it and plays the cloud's game.
    const made = await fetch(`${services.url}/v1/account/transfer-code`, {
      method: 'POST',
      headers: {Authorization: `Bearer ${account.deviceId}.${account.secret}`},
    });
    const deskCode = (await made.json()).code;
    const context = await browser.createBrowserContext();
    const again = await open(context, `${server.url}?lang=ko`, phone, {
      developer: new URLSearchParams({services: services.url}).toString(),
    });
    await useSave(
      again,
      encode(work, 'again', {shopName: 'New Phone', inGameDate: 20200101, isChickenBuy: true, tutorialIndex: 11}),
    );
    await tap(again, 'TouchButton');
    await inShop(again, "the new phone's shop", (s) => s.clock > 1800);
    await inSettings(again, 'CodeInput', {finger: true});
    await tap(again, 'CodeInput');
    await whenTrue(again, `document.activeElement.id === 'text-entry'`);
    await (await again.createCDPSession()).send('Input.insertText', {text: deskCode});
    await sleep(150);
    await tap(again, 'UseCodeButton');
    await tap(again, 'YesButton');
    const back = await until(again, 'the cloud game on the new phone', (s) => s.date === 20200112);
    check(back.shopName === 'Phone Fry', `the new phone plays another game: ${back.shopName}`);
    const said = await whenTrue(again, `(Module.fryWhere('CodeText') || {}).text`);
    check(said === '클라우드에서 게임을 불러왔습니다.', `the new phone says: ${said}`);
    check(again.errors.length === 0, `the new phone's page logged errors: ${again.errors.join('\n')}`);
  } finally {
    services.stop();
    fs.rmSync(work, {recursive: true, force: true});
  }
});
