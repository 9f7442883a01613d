// One page of the game plays at a time. Every page of the site keeps its files in the same
// browser storage, so two playing pages would each save over the other's game. A second and
// a third page say that the game is open in another tab, each in its player's language, and
// neither plays nor saves; when the playing page closes, the next one starts with the game
// as the first page left it, and the third waits on for the second.
import {
  check,
  look,
  nameShop,
  open,
  phone,
  runInBrowser,
  skipUnlessBuilt,
  sleep,
  started,
  tap,
  until,
  whenTrue,
} from './browser.mjs';

skipUnlessBuilt();

const words = {
  ko: '게임이 다른 탭에서 열려 있습니다.',
  en: 'The game is open in another tab.',
};

async function waitingPage(context, url, language) {
  const page = await open(context, url + `?lang=${language}`, phone, {start: false});
  await whenTrue(
    page,
    `(() => {
    const n = document.getElementById('notice');
    return !n.hidden && n.textContent.includes(${JSON.stringify(words[language])});
  })()`,
  );
  return page;
}

async function stillWaiting(page, what) {
  const shown = (id) => `getComputedStyle(document.getElementById('${id}')).display !== 'none'`;
  const now = await look(page, `[!!window.fryFirstFrameAt, Module.fryState(), ${shown('notice')}]`);
  check(
    !now[0] && now[1] === null && now[2],
    `${what} plays while the game is open in another tab: ${JSON.stringify(now)}`,
  );
}

await runInBrowser('Browser one tab plays at a time', async (server, browser) => {
  const context = await browser.createBrowserContext();
  const first = await open(context, server.url + '?lang=en');
  await tap(first, 'TouchButton');
  await until(first, 'the first tab at the shop name', (s) => s.loaded);

  const second = await waitingPage(context, server.url, 'ko');
  const third = await waitingPage(context, server.url, 'en');
  await sleep(500);
  await stillWaiting(second, 'the second tab');
  await stillWaiting(third, 'the third tab');

  // The first tab plays on after the others opened: its shop is named now.
  await first.bringToFront();
  await nameShop(first, 'Tab One');
  await sleep(300);
  await stillWaiting(second, 'the second tab');

  // The first tab closes: the second plays the game the first left.
  await first.close();
  await second.bringToFront();
  await started(second);
  const taken = await until(second, 'the second tab playing', (s) => s.loaded);
  check(
    taken.shopName === 'Tab One' && taken.language === 'ko',
    `the second tab does not play the game the first one left: ${JSON.stringify(taken)}`,
  );
  await stillWaiting(third, 'the third tab');
  check(second.errors.length === 0, 'the second tab reported errors:\n' + second.errors.join('\n'));

  await second.close();
  await third.bringToFront();
  await started(third);
  const last = await until(third, 'the third tab playing', (s) => s.loaded);
  check(last.shopName === 'Tab One', `the third tab does not play the kept game: ${JSON.stringify(last)}`);
  await context.close();
});
