// Serves the browser build as a static host should (see docs/HOSTING.md): each file with its
// type (application/wasm for the game's code), the brotli or gzip copy that `make web` wrote
// beside it when the browser takes it, and cache headers: a file whose name carries the
// build's hash never changes (cached for a year, immutable), the rest is checked every time
// (no-cache, answered 304 while it has not changed). The page gets the game's
// Content-Security-Policy. `make web-serve` runs it; the browser tests and benchmarks start
// it on a free port.
//
//   node scripts/web-server.mjs DIR [PORT] [HOST]
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

export const types = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.woff2': 'font/woff2',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.txt': 'text/plain; charset=utf-8',
};

// What the page may load and run: only files of its own site, and WebAssembly compiled
// from them; nothing inline, nothing from elsewhere. It may call the game-services server
// of its cloud saves too, when that lives on another origin (`connect`).
export const policyConnecting = (connect = []) =>
  [
    "default-src 'self'",
    "script-src 'self' 'wasm-unsafe-eval'",
    "style-src 'self'",
    "img-src 'self' blob: data:",
    "font-src 'self'",
    ["connect-src 'self'", ...connect].join(' '),
    "worker-src 'self'",
    "manifest-src 'self'",
    "object-src 'none'",
    "base-uri 'none'",
    "form-action 'none'",
    "frame-ancestors 'none'",
  ].join('; ');
export const contentSecurityPolicy = policyConnecting();

// A name the build gave its hash: fryshop.0123456789.wasm.
export const hashedName = /\.[0-9a-f]{10}\.[a-z0-9]+$/;

const encodings = [
  ['br', '.br'],
  ['gzip', '.gz'],
];

// The file a request names inside the folder, or null when it names none (or leaves it).
function fileFor(dir, pathname) {
  let name;
  try {
    name = decodeURIComponent(pathname);
  } catch {
    return null;
  }
  if (name.includes('\0')) return null;
  if (name.endsWith('/')) name += 'index.html';
  const file = path.resolve(dir, '.' + path.posix.normalize('/' + name));
  if (file !== dir && !file.startsWith(dir + path.sep)) return null;
  try {
    return fs.statSync(file).isFile() ? file : null;
  } catch {
    return null;
  }
}

function accepted(header) {
  const out = new Set();
  for (const part of String(header || '').split(',')) {
    const [name, ...params] = part.trim().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) out.add(name.trim().toLowerCase());
  }
  return out;
}

// Starts serving `dir`; `stats` counts the requests and the bytes of the bodies sent (as
// sent: compressed where they were). `serveFrom` points the server at another folder (a new
// build replacing the old one on the host).
// `connect` lists the origins besides its own that the page may call (its game-services
// server); more may be added to the returned list while it serves.
export async function startServer({dir, port = 0, host = '127.0.0.1', connect = []} = {}) {
  let root = path.resolve(dir);
  const origins = [...connect];
  const stats = {bytes: 0, requests: 0, files: []};
  const server = http.createServer((req, res) => {
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(405, {Allow: 'GET, HEAD'});
      res.end();
      return;
    }
    const url = new URL(req.url, 'http://localhost');
    const file = fileFor(root, url.pathname);
    if (!file || /\.(br|gz)$/.test(file)) {
      res.writeHead(404, {'Content-Type': 'text/plain; charset=utf-8'});
      res.end('not found\n');
      return;
    }
    const base = path.basename(file);
    const headers = {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': hashedName.test(base) ? 'public, max-age=31536000, immutable' : 'no-cache',
      Vary: 'Accept-Encoding',
      'X-Content-Type-Options': 'nosniff',
    };
    if (path.extname(file) === '.html') headers['Content-Security-Policy'] = policyConnecting(origins);
    let body = file;
    const takes = accepted(req.headers['accept-encoding']);
    for (const [name, suffix] of encodings) {
      if (takes.has(name) && fs.existsSync(file + suffix)) {
        body = file + suffix;
        headers['Content-Encoding'] = name;
        break;
      }
    }
    const stat = fs.statSync(body);
    headers['ETag'] = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
    if (req.headers['if-none-match'] === headers['ETag']) {
      res.writeHead(304, headers);
      res.end();
      stats.requests++;
      return;
    }
    headers['Content-Length'] = stat.size;
    res.writeHead(200, headers);
    if (req.method === 'HEAD') {
      res.end();
      return;
    }
    stats.requests++;
    stats.bytes += stat.size;
    stats.files.push({name: url.pathname, bytes: stat.size, encoding: headers['Content-Encoding'] || 'identity'});
    fs.createReadStream(body).pipe(res);
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, resolve);
  });
  const address = server.address();
  const shown = address.family === 'IPv6' ? `[${address.address}]` : address.address;
  return {
    url: `http://${shown}:${address.port}/`,
    stats,
    connect: origins,
    serveFrom: (other) => {
      root = path.resolve(other);
    },
    close: () =>
      new Promise((resolve) => {
        server.closeAllConnections?.();
        server.close(resolve);
      }),
  };
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [dir, port = '8080', host = '127.0.0.1'] = process.argv.slice(2);
  if (!dir || !fs.existsSync(dir)) {
    console.error('usage: node scripts/web-server.mjs DIR [PORT] [HOST]  (make web builds DIR)');
    process.exit(2);
  }
  // The origin of a game-services server on another host, which the page may call.
  const connect = process.env.FRYSHOP_SERVICES_ORIGIN ? [process.env.FRYSHOP_SERVICES_ORIGIN] : [];
  const served = await startServer({dir, port: Number(port), host, connect});
  console.log(`FryShop in the browser: ${served.url} (Ctrl+C stops)`);
}
