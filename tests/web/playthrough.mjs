// A first evening in the browser on a phone (390x844 CSS pixels at 3 device pixels each,
// touch), through real touch events and a Korean input method's composition: the title
// (silent until the first touch), the shop's name (the keyboard's focus taken within the
// touch), the tutorial, five raw chickens bought by typing the count, the basket
// held until they are fried, customers buying until the shop is sold out, the receipt
// confirmed (a day played: the browser is asked once to keep the storage for good); then a
// reload keeps the next day, a hidden page pauses the game, and the back gesture's quit
// leaves it.
import fs from 'node:fs';
import path from 'node:path';

import {
  check,
  eventually,
  look,
  open,
  root,
  runInBrowser,
  settled,
  skipUnlessBuilt,
  sleep,
  started,
  state,
  tap,
  until,
  whenTrue,
  where,
} from './browser.mjs';

skipUnlessBuilt();
const shots = path.join(root, 'build/web/screens');
fs.mkdirSync(shots, {recursive: true});

await runInBrowser('Browser playthrough', async (server, browser) => {
  // A link to the page cannot drive the player's game: a script, a seed and remote logging in
  // its address are not taken (the script would touch the title and take a picture).
  const link = new URLSearchParams({
    lang: 'ko',
    seed: '5',
    exact: '1',
    'log-remote': '1',
    script: 'at 2 click TouchButton\nat 4 screenshot link.png',
  });
  // The browser's answer on keeping the storage for good: not yet asked, then yes.
  const keeping = () => {
    window.askedToKeep = 0;
    navigator.storage.persisted = () => Promise.resolve(false);
    navigator.storage.persist = () => {
      window.askedToKeep++;
      return Promise.resolve(true);
    };
  };
  const page = await open(browser, server.url + '?' + link.toString(), undefined, {before: keeping});
  const cdp = await page.createCDPSession();
  const shot = (name) => page.screenshot({path: path.join(shots, name)});
  await shot('1-title-ko.png');

  // Silent until the first touch, as browsers require; sounding from that touch on.
  // (However slowly a loaded machine draws them.)
  const beforeTouch = await until(page, 'the title a while on the screen', (s) => s.frame > 20);
  check(!beforeTouch.sound, `the page sounds before any touch: ${JSON.stringify(beforeTouch)}`);
  check(!(await look(page, `!!(Module.fryShots && Module.fryShots['link.png'])`)), 'the address drove the game');
  // What has the focus as each finger lifts, seen by a listener that runs after the
  // game's own: a phone shows its keyboard only for a focus taken inside that event.
  await look(
    page,
    `window.focusAtLift = [];
    document.getElementById('game').addEventListener('pointerup', () => focusAtLift.push(document.activeElement.id));`,
  );
  const liftedFocus = () => look(page, 'focusAtLift[focusAtLift.length - 1]');
  await tap(page, 'TouchButton');
  await until(page, 'the sound on after the first touch', (s) => s.sound);
  check((await liftedFocus()) !== 'text-entry', 'a touch on the title took the text focus');
  await tap(page, 'NameInput');
  check((await liftedFocus()) === 'text-entry', 'the name field took the focus only after its touch had ended');
  check(
    (await look(page, `document.getElementById('text-entry').inputMode`)) === 'text',
    'the phone offers no letters for the name',
  );
  // The input method composes a syllable, then another, then commits the word.
  await cdp.send('Input.imeSetComposition', {text: '치', selectionStart: 1, selectionEnd: 1});
  await sleep(150);
  await cdp.send('Input.imeSetComposition', {text: '치킨', selectionStart: 2, selectionEnd: 2});
  await sleep(250);
  await shot('2-composing-ko.png');
  await cdp.send('Input.insertText', {text: '치킨'});
  await sleep(150);
  // A letter too many, taken back with the keyboard's Backspace.
  await page.keyboard.type('X');
  await sleep(100);
  await page.keyboard.press('Backspace');
  await sleep(150);
  // The last syllable is still composing when the finger confirms, as Korean keyboards
  // leave it.
  await cdp.send('Input.imeSetComposition', {text: '집', selectionStart: 1, selectionEnd: 1});
  await sleep(150);
  await tap(page, 'NameConfirmButton');
  await whenTrue(page, `document.activeElement.id !== 'text-entry'`);
  await tap(page, 'YesButton');
  await until(page, 'the shop named', (s) => s.shopName === '치킨집');

  // The tutorial's pages, read one by one, until the day's purchase shows.
  // (Each page once the touch has turned it, however slowly the frames come.)
  const shown = `[(Module.fryWhere('Head') || {}).text, !!Module.fryWhere('CountInput')]`;
  let pages = 0;
  for (let [head, purchase] = await look(page, shown); !purchase && pages < 20; pages++) {
    await tap(page, 'NextButton');
    [head, purchase] = await whenTrue(
      page,
      `(([head, purchase]) => (purchase || head !== ${JSON.stringify(head)}) && [head, purchase])(${shown})`,
    );
  }
  check(pages === 11, `the tutorial had ${pages} pages, not 11`);
  await shot('3-purchase-ko.png');

  // The count typed on the phone's keyboard at once after the touch (before the game's
  // next frame): the digit reaches the field the touch focused.
  await tap(page, 'CountInput');
  await page.keyboard.type('5');
  check((await liftedFocus()) === 'text-entry', 'the count field took the focus only after its touch had ended');
  check(
    (await look(page, `document.getElementById('text-entry').inputMode`)) === 'numeric',
    'the phone offers no number pad for the count',
  );
  await sleep(150);
  await tap(page, 'BuyButton');
  const bought = await until(page, 'five chickens bought', (s) => s.isChickenBuy && s.rawChicken === 5);

  // The basket held by a finger until every chicken is fried.
  const basket = await where(page, 'OilBasket');
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x: basket.x, y: basket.y}]});
  await until(page, 'the chickens fried', (s) => s.rawChicken === 0, 60000);
  await shot('4-frying-ko.png');
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});

  // Customers buy them all; the sold-out shop ends the day with its receipt.
  await where(page, 'ConfirmButton', 90000);
  await shot('5-receipt-ko.png');
  const beforeReceipt = await state(page);
  check(beforeReceipt.gold > bought.gold, `the customers paid nothing: ${JSON.stringify(beforeReceipt)}`);
  await tap(page, 'ConfirmButton');
  const nextDay = await until(page, 'the next day', (s) => s.date === 20200102 && s.scene === 'Main', 30000);
  check(!nextDay.isChickenBuy, 'the next day starts with its chicken bought');
  // A day played: the browser is asked once to keep the game for good.
  check((await whenTrue(page, 'window.askedToKeep')) === 1, 'the browser was not asked once to keep the game');
  await sleep(500);

  // A reload keeps the day, the name and the money.
  await page.reload();
  await started(page);
  const reloaded = await until(page, 'the save read back', (s) => s.loaded);
  check(reloaded.date === 20200102, `the day was not kept: ${JSON.stringify(reloaded)}`);
  check(reloaded.shopName === '치킨집', `the name was not kept: ${JSON.stringify(reloaded)}`);
  check(reloaded.gold === nextDay.gold, `the money was not kept: ${reloaded.gold} vs ${nextDay.gold}`);

  // A touch the phone takes for its own gesture (a back swipe from the edge, say) is
  // cancelled: it presses nothing.
  const start = await settled(page, 'TouchButton');
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x: start.x, y: start.y}]});
  await sleep(100);
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchCancel', touchPoints: []});
  // Longer than the fade to the shop (30 frames), in the game's frames.
  const cancelled = await state(page);
  const afterCancel = await until(page, 'frames after the cancel', (s) => s.frame > cancelled.frame + 90);
  check(afterCancel.scene === 'Title', 'a cancelled touch started the game');

  // A hidden page (another tab in front) stands still; shown again, it goes on.
  await tap(page, 'TouchButton');
  await until(page, 'the shop', (s) => s.scene === 'Main');

  const other = await browser.newPage();
  await other.bringToFront();
  await until(page, 'the page hidden and muted', (s) => s.hidden && !s.sound);
  const hidden = await state(page);
  await sleep(1500);
  const still = await state(page);
  check(
    still.frame === hidden.frame && still.time === hidden.time,
    `the hidden game went on: ${JSON.stringify(hidden)} then ${JSON.stringify(still)}`,
  );
  await page.bringToFront();
  await until(page, 'the game going on', (s) => !s.hidden && s.frame > still.frame + 10);
  await other.close();
  check(page.errors.length === 0, 'the page reported errors:\n' + page.errors.join('\n'));

  // The back gesture asks whether to quit; quitting leaves the game's pages (the reload
  // stood one more in front of it) for the one the player came from.
  await look(page, 'history.back()');
  await tap(page, 'YesButton');
  await eventually('quitting to leave the game', () => page.url() === 'about:blank').catch(async () => {
    const game = await state(page).catch(() => 'gone');
    throw new Error(`quitting did not leave the game: ${page.url()}; the game: ${JSON.stringify(game)}`);
  });
});
