// What the browser tests share: a small static server for build-web/site, Debian's
// Chromium launched headless through playwright-core, and ways to look at the game.
'use strict';
const http = require('node:http');
const fs = require('node:fs');
const path = require('node:path');
const os = require('node:os');
const zlib = require('node:zlib');
const { chromium } = require('playwright-core');

const site = process.env.JADEKEY_SITE || path.resolve(__dirname, '../../build-web/site');
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.json': 'application/json', '.data': 'application/octet-stream', '.png': 'image/png',
                '.webmanifest': 'application/manifest+json' };

// Serves `root`: the site, unless told another folder. As a web host would, it sends gzip
// to a browser that takes it, for all but the pictures and the music (compressed already).
const packed = new Map();
function gzipped(file) {
  const stat = fs.statSync(file), key = `${file} ${stat.mtimeMs} ${stat.size}`;
  if (!packed.has(key)) packed.set(key, zlib.gzipSync(fs.readFileSync(file), { level: 9 }));
  return packed.get(key);
}
function serve(root = site) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404).end();
      return;
    }
    const head = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' };
    if (/\bgzip\b/.test(req.headers['accept-encoding'] || '') && !/\.(png|ogg)$/.test(file)) {
      const body = gzipped(file);
      res.writeHead(200, { ...head, 'Content-Encoding': 'gzip', 'Content-Length': body.length }).end(body);
      return;
    }
    res.writeHead(200, { ...head, 'Content-Length': fs.statSync(file).size });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () =>
    resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() })));
}

// The browsers' profiles still on disk: thrown away as the run ends, however a test ended.
const profiles = new Set();
process.on('exit', () => {
  for (const profile of profiles) fs.rmSync(profile, { recursive: true, force: true });
});

// A browser with storage of its own that lasts across reloads (and is thrown away after).
async function launch(options = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'jadekey-chromium-'));
  profiles.add(profile);
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    // Chromium's own autoplay policy: no flag that lets sound play before a gesture.
    // Chromium refuses to start as root with its sandbox on; players' browsers keep theirs.
    args: [...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []),
           '--enable-unsafe-swiftshader'],
    viewport: { width: 800, height: 480 },
    deviceScaleFactor: 1,
    ...options,
  });
  const page = context.pages()[0] || await context.newPage();
  const errors = [];
  page.on('console', m => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', e => errors.push(String(e)));
  return {
    context, page, errors, profile,
    close: async () => {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
      profiles.delete(profile);
    },
  };
}

// Opens the game and waits for its first picture.
async function open(page, url, query = '') {
  await page.goto(url + query);
  await page.waitForFunction(() => window.jadekeyPage && window.jadekeyPage.firstPictureAt !== null,
                             null, { timeout: 60000 });
}

module.exports = { serve, launch, open, site };
