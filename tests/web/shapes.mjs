// The game fits the phone and the desk. On a tall phone (390x844) the sky and the street
// reach the page's edges above and below the game's 9:16 area instead of black bars. A
// phone held sideways shows, in the player's language, how to hold it, and the game waits
// until it is upright again. With a keyboard up that makes the page shorter, the game keeps
// its size and the field being typed in stays in sight. On a desk's wide window the game
// stands in the middle with its surroundings drawn, dimmer than the game.
import {
  check,
  look,
  open,
  phone,
  runInBrowser,
  skipUnlessBuilt,
  sleep,
  state,
  tap,
  until,
  where,
  whenTrue,
} from './browser.mjs';

skipUnlessBuilt();

// The mean colour of a row (or a column) of the page's canvas, in device pixels.
const line = (page, x, y, w, h) =>
  look(
    page,
    `(() => {
  const c = document.getElementById('game');
  const d = c.getContext('2d').getImageData(${x}, ${y}, ${w}, ${h}).data;
  const sum = [0, 0, 0];
  for (let i = 0; i < d.length; i += 4) for (let k = 0; k < 3; k++) sum[k] += d[i + k];
  return sum.map((v) => v / (d.length / 4));
})()`,
  );
const brightness = (rgb) => (rgb[0] + rgb[1] + rgb[2]) / 3;
const distance = (a, b) => Math.max(...a.map((v, i) => Math.abs(v - b[i])));
// The game's 9:16 area in the canvas, device pixels.
const area = (page) =>
  look(
    page,
    `(() => {
  const c = document.getElementById('game');
  const scale = Math.min(c.width / 1080, c.height / 1920);
  const w = 1080 * scale, h = 1920 * scale;
  return [Math.round((c.width - w) / 2), Math.round((c.height - h) / 2), Math.round(w), Math.round(h), c.width, c.height];
})()`,
  );

// Above and below the game the page goes on as the game's top and bottom rows.
async function edgesGoOn(page, when) {
  const [x, y, w, h, , ch] = await area(page);
  for (const [what, bar, edge] of [
    ['above', 2, y + 2],
    ['below', ch - 3, y + h - 3],
  ]) {
    const outside = await line(page, x, bar, w, 1);
    const inside = await line(page, x, edge, w, 1);
    check(brightness(outside) > 12, `${when}: ${what} the game the page is black: ${outside}`);
    check(
      distance(outside, inside) < 40,
      `${when}: ${what} the game the page does not go on as the game's edge: ${outside} / ${inside}`,
    );
  }
}

await runInBrowser('Browser fits the phone and the desk', async (server, browser) => {
  const page = await open(browser, server.url + '?lang=ko');
  await sleep(500);
  const [x, y, w, h] = await area(page);
  check(y > 100, `a tall phone leaves no room above the game: ${[x, y, w, h]}`);
  await edgesGoOn(page, 'the title');

  // Sideways, and upright again.
  const turned = `(() => { const t = document.getElementById('turn'); return t.hidden ? null : t.textContent.trim(); })()`;
  await page.setViewport({...phone, width: phone.height, height: phone.width});
  const words = await whenTrue(page, turned);
  check(/돌려/.test(words), `the notice is not in Korean: "${words}"`);
  await until(page, 'the game waiting', (s) => s.hidden);
  const waiting = (await state(page)).frame;
  await sleep(500);
  check((await state(page)).frame === waiting, 'the game went on behind the notice');
  await page.setViewport(phone);
  await until(page, 'the game going on upright', (s) => !s.hidden && s.frame > waiting);
  check((await look(page, turned)) === null, 'the notice stays upright');

  // The shop's name typed with a keyboard that takes the lower half of the page.
  await tap(page, 'TouchButton');
  await tap(page, 'NameInput');
  await whenTrue(page, `document.activeElement.id === 'text-entry'`);
  await page.setViewport({...phone, height: 400});
  await sleep(500);
  const canvas = await look(
    page,
    `(() => { const r = document.getElementById('game').getBoundingClientRect();
                                          return [r.top, r.height]; })()`,
  );
  check(Math.abs(canvas[1] - phone.height) < 1, `the game shrank with the keyboard: ${canvas[1]} CSS pixels tall`);
  const field = await where(page, 'NameInput');
  check(field.y + canvas[0] > 0 && field.y + canvas[0] < 400, `the field is out of sight: ${field.y + canvas[0]}`);
  await page.setViewport(phone);
  await sleep(300);
  // The shop's sky darkens a step at a time: each step draws the whole game again, and the
  // page around it stays drawn.
  for (let i = 0; i < 8; i++) {
    await edgesGoOn(page, `the shop after ${i * 0.5} s`);
    await sleep(500);
  }

  check(page.errors.length === 0, 'the phone page reported errors:\n' + page.errors.join('\n'));
  await page.close(); // (one page of the game plays at a time)

  // A desk's window: the game in the middle, the sides drawn dimmer than its edges.
  const desk = await open(browser, server.url + '?lang=en', {width: 1280, height: 720, deviceScaleFactor: 1});
  await sleep(500);
  const [dx, , , dh] = await area(desk);
  check(dx > 300, `the game does not stand in the middle of a wide window: ${dx}`);
  const side = await line(desk, 10, 0, 1, dh);
  const edge = await line(desk, dx + 1, 0, 1, dh);
  check(brightness(side) > 8, `beside the game the window is black: ${side}`);
  check(brightness(side) < brightness(edge), `the sides are not dimmer than the game: ${side} / ${edge}`);
  check(desk.errors.length === 0, 'the desk page reported errors:\n' + desk.errors.join('\n'));
});
