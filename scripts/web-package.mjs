// Makes the browser build's folder as a host serves it, from what the compiler and the font
// cutter wrote (the stage) and the page's own files:
// - every file the page loads carries the hash of its content in its name
//   (fryshop.0123456789.wasm), so a host may cache it for good and two builds never mix;
//   the page (index.html), its manifest and its service worker keep their names and are
//   checked at every visit;
// - the page holds the build's list of files (names and sizes) for its loader, and the
//   service worker the same list, to keep the whole build for offline play;
// - the icons are drawn from the game's own icon (rsvg-convert);
// - beside each file that compresses, a brotli (.br) and a gzip (.gz) copy.
// The folder is made beside the old one and put in its place whole. --plain leaves the
// compressed copies out (a quick second build, for the tests of an update).
//
//   node scripts/web-package.mjs STAGE PAGE_SOURCES CONTENT OUT [--plain]
import {createHash} from 'node:crypto';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const [stage, sources, content, out, ...flags] = process.argv.slice(2);
const plain = flags.includes('--plain');
if (!out || flags.some((f) => f !== '--plain')) {
  console.error('usage: node scripts/web-package.mjs STAGE PAGE_SOURCES CONTENT OUT [--plain]');
  process.exit(2);
}

const sha = (bytes) => createHash('sha256').update(bytes).digest('hex');
const hashed = (name, bytes) => {
  const ext = path.extname(name);
  return `${name.slice(0, -ext.length)}.${sha(bytes).slice(0, 10)}${ext}`;
};

// The game's icon, whole (favicon), and on a square of the sky's colour with the icon inside
// the circle a phone's mask keeps (maskable: the middle 80 %) or nearly filling it (Apple's
// touch icon, which the phone rounds itself).
const iconSvg = fs.readFileSync(path.join(content, 'art/App/icon.svg'), 'utf8');
const sky = '#3b3a8f';
function onSquare(scale) {
  const inner = iconSvg.replace(/^[\s\S]*?<svg[^>]*>/, '').replace(/<\/svg>\s*$/, '');
  const offset = (512 * (1 - scale)) / 2;
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">` +
    `<rect width="512" height="512" fill="${sky}"/>` +
    `<g transform="translate(${offset} ${offset}) scale(${scale})">${inner}</g></svg>`
  );
}
function png(svg, size) {
  return execFileSync('rsvg-convert', ['--width', String(size), '--height', String(size), '--format', 'png'], {
    input: svg,
    maxBuffer: 64 << 20,
  });
}

// name in the sources -> bytes; the loaded files get hashed names.
const assets = new Map([
  ['fryshop.js', fs.readFileSync(path.join(stage, 'fryshop.js'))],
  ['fryshop.wasm', fs.readFileSync(path.join(stage, 'fryshop.wasm'))],
  ['fryshop.data', fs.readFileSync(path.join(stage, 'fryshop.data'))],
  ['FryShopGothic.woff2', fs.readFileSync(path.join(stage, 'FryShopGothic.woff2'))],
  ['NotoSans.woff2', fs.readFileSync(path.join(stage, 'NotoSans.woff2'))],
  ['page.css', fs.readFileSync(path.join(sources, 'page.css'))],
  ['page-words.js', fs.readFileSync(path.join(stage, 'page-words.js'))],
  ['page-shell.js', fs.readFileSync(path.join(sources, 'page-shell.js'))],
  ['title-background.svg', fs.readFileSync(path.join(content, 'art/Title/background.svg'))],
  ['title-logo-en.svg', fs.readFileSync(path.join(content, 'art/Title/logo_en.svg'))],
  ['title-logo-ko.svg', fs.readFileSync(path.join(content, 'art/Title/logo_ko.svg'))],
  ['icon.svg', Buffer.from(iconSvg)],
  ['icon-192.png', png(onSquare(0.94), 192)],
  ['icon-512.png', png(onSquare(0.94), 512)],
  ['icon-maskable-512.png', png(onSquare(0.72), 512)],
  ['apple-touch-icon.png', png(onSquare(0.9), 180)],
]);
// The fonts the languages name beside the game's (stage/fonts/fonts.txt lists them).
const languageFonts = fs
  .readFileSync(path.join(stage, 'fonts/fonts.txt'), 'utf8')
  .split('\n')
  .filter((f) => f);
for (const font of languageFonts) {
  assets.set(`font-${font}.woff2`, fs.readFileSync(path.join(stage, `fonts/font-${font}.woff2`)));
}
const names = new Map([...assets].map(([name, bytes]) => [name, hashed(name, bytes)]));
const build = {
  id: sha([...names.values()].sort().join('\n')).slice(0, 10),
  files: Object.fromEntries([...assets].map(([name, bytes]) => [name, {url: names.get(name), size: bytes.length}])),
};

// {{name}} in a template is the file's hashed name; {{build}} the build's list.
const fill = (template) =>
  template.replace(/\{\{([A-Za-z0-9_.-]+)\}\}/g, (whole, key) => {
    if (key === 'build') return JSON.stringify(build);
    if (key === 'build-id') return build.id;
    if (!names.has(key)) throw new Error(`the template names no file of the build: ${whole}`);
    return names.get(key);
  });

const made = new Map();
for (const [name, bytes] of assets) made.set(names.get(name), bytes);
made.set('index.html', Buffer.from(fill(fs.readFileSync(path.join(sources, 'index.html'), 'utf8'))));
made.set(
  'manifest.webmanifest',
  Buffer.from(fill(fs.readFileSync(path.join(sources, 'manifest.webmanifest'), 'utf8'))),
);
// The worker keeps every file of the build but itself.
const kept = ['./', 'manifest.webmanifest', ...names.values()];
made.set(
  'service-worker.js',
  Buffer.from(
    fs
      .readFileSync(path.join(sources, 'service-worker.js'), 'utf8')
      .replace('{{kept}}', JSON.stringify(kept))
      .replace('{{build-id}}', JSON.stringify(build.id)),
  ),
);
made.set('LICENSE-OFL.txt', fs.readFileSync(path.join(stage, 'LICENSE-OFL.txt')));
made.set('LICENSE-OFL-Noto.txt', fs.readFileSync(path.join(content, 'fonts/LICENSE-OFL-Noto.txt')));

// Pictures and the font are compressed already.
const compressible = /\.(html|js|css|wasm|data|svg|webmanifest|txt|json)$/;
const next = `${out}.next`;
fs.rmSync(next, {recursive: true, force: true});
fs.mkdirSync(next, {recursive: true});
let asBuilt = 0,
  brotli = 0;
for (const [name, bytes] of made) {
  const file = path.join(next, name);
  fs.writeFileSync(file, bytes);
  asBuilt += bytes.length;
  if (plain || !compressible.test(name)) {
    brotli += bytes.length;
    continue;
  }
  const br = zlib.brotliCompressSync(bytes, {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
      [zlib.constants.BROTLI_PARAM_MODE]: /\.(wasm|data)$/.test(name)
        ? zlib.constants.BROTLI_MODE_GENERIC
        : zlib.constants.BROTLI_MODE_TEXT,
    },
  });
  const gz = zlib.gzipSync(bytes, {level: 9});
  fs.writeFileSync(file + '.br', br);
  fs.writeFileSync(file + '.gz', gz);
  brotli += br.length;
}
const old = `${out}.old`;
fs.rmSync(old, {recursive: true, force: true});
if (fs.existsSync(out)) fs.renameSync(out, old);
fs.renameSync(next, out);
fs.rmSync(old, {recursive: true, force: true});
console.log(
  `web-package: ${out}, build ${build.id}: ${made.size} files, ${(asBuilt / 1e6).toFixed(2)} MB ` +
    `(${(brotli / 1e6).toFixed(2)} MB with brotli)`,
);
