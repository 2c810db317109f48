// The web version on the two other engines a phone player may meet, from Debian's own
// packages: Firefox ESR (driven over WebDriver BiDi by puppeteer-core) and WebKitGTK (its
// MiniBrowser, driven by WebKitWebDriver over classic WebDriver, with an X display from
// Xvfb). On each, the site is played with clicks from the logo to chapter 1's look picker,
// with no error on the page. Run by `npm run engines` (CI runs it after `npm test`);
// JADEKEY_ENGINES=firefox or =webkit runs one.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const net = require('node:net');
const { spawn } = require('node:child_process');
const { serve } = require('./support');

const wanted = (process.env.JADEKEY_ENGINES || 'firefox,webkit').split(',');
let server;
test.before(async () => { server = await serve(); });
test.after(() => server.close());

// What the page reports: the game's test view, where a point of the picture lands on the
// page, and the errors the page has seen (kept by a listener put in before the game runs).
const viewScript = 'return window.Module && Module.calledRun ? Module.ccall("jadekey_view", "string", [], []) : "{}";';
const pointScript = `
  const r = document.getElementById('canvas').getBoundingClientRect();
  const scale = Math.min(r.width / 800, r.height / 480);
  return [r.left + (r.width - 800 * scale) / 2 + arguments[0] * scale,
          r.top + (r.height - 480 * scale) / 2 + arguments[1] * scale];`;
const errorsScript = 'return (window.jadekeyPage && window.jadekeyPage.problems || []).concat(window.seenErrors || []);';
const watchErrors = `window.seenErrors = [];
  window.addEventListener('error', e => window.seenErrors.push(String(e.message)));
  window.addEventListener('unhandledrejection', e => window.seenErrors.push(String(e.reason)));`;

// Plays from the logo to chapter 1's look picker with clicks, as a player would.
async function playToChapterOne(driver) {
  const deadline = Date.now() + 120000;
  let firstPicture = false;
  while (Date.now() < deadline) {
    const v = JSON.parse(await driver.run(viewScript));
    if (!firstPicture) firstPicture = await driver.run('return !!(window.jadekeyPage && window.jadekeyPage.firstPictureAt !== null);');
    if (firstPicture && v.screen === 'myroom_chapter_01' && v.look_picker) return v;
    let at = null;
    if (!firstPicture || !v.screen) at = null;
    else if (v.screen === 'myroom_mainmenu') at = v.at.button_newgame;
    else if (v.overlay !== '') { await driver.enter(); }
    else at = [700, 470]; // beside every button: the logo, the title and the story's lines
    if (at) {
      const [x, y] = await driver.run(pointScript, at[0], at[1]);
      await driver.click(Math.round(x), Math.round(y));
    }
    await new Promise(r => setTimeout(r, 250));
  }
  throw new Error('did not reach chapter 1: ' + await driver.run(viewScript));
}

async function checkEngine(driver) {
  await driver.open(server.url);
  const v = await playToChapterOne(driver);
  assert.equal(v.chapter, 1);
  assert.deepEqual(await driver.run(errorsScript), []);
}

// ---- Firefox ESR over WebDriver BiDi ------------------------------------------------------
async function firefox() {
  const puppeteer = require('puppeteer-core');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'jadekey-firefox-'));
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
    headless: true, userDataDir: profile, defaultViewport: { width: 800, height: 480 },
  });
  const page = (await browser.pages())[0] || await browser.newPage();
  const consoleErrors = [];
  page.on('console', m => { if (m.type() === 'error') consoleErrors.push(m.text()); });
  page.on('pageerror', e => consoleErrors.push(String(e)));
  await page.evaluateOnNewDocument(watchErrors);
  return {
    open: url => page.goto(url),
    run: (script, ...args) => page.evaluate(`(function () { ${script} }).apply(null, ${JSON.stringify(args)})`),
    click: (x, y) => page.mouse.click(x, y),
    enter: () => page.keyboard.press('Enter'),
    errors: () => consoleErrors,
    close: async () => { await browser.close(); fs.rmSync(profile, { recursive: true, force: true }); },
  };
}

// ---- WebKitGTK over classic WebDriver -----------------------------------------------------
function freePort() {
  return new Promise(resolve => {
    const s = net.createServer().listen(0, '127.0.0.1', () => { const p = s.address().port; s.close(() => resolve(p)); });
  });
}
function miniBrowser() {
  for (const base of ['/usr/lib/x86_64-linux-gnu', '/usr/lib/aarch64-linux-gnu', '/usr/lib'])
    for (const dir of ['webkit2gtk-4.1', 'webkit2gtk-4.0', 'webkitgtk-6.0']) {
      const file = path.join(base, dir, 'MiniBrowser');
      if (fs.existsSync(file)) return file;
    }
  return null;
}
async function webkit() {
  const port = await freePort();
  const driverProcess = spawn(process.env.WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver', [`--port=${port}`],
                              { stdio: 'ignore' });
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, url, body) => {
    const res = await fetch(base + url, { method, headers: { 'Content-Type': 'application/json' },
                                          body: body === undefined ? undefined : JSON.stringify(body) });
    const out = await res.json();
    if (out.value && out.value.error) throw new Error(`${url}: ${out.value.error}: ${out.value.message}`);
    return out.value;
  };
  for (let i = 0; ; i++) {
    try { await call('GET', '/status'); break; } catch (e) {
      if (i > 100) throw new Error('WebKitWebDriver did not start: ' + e.message);
      await new Promise(r => setTimeout(r, 100));
    }
  }
  const session = await call('POST', '/session', { capabilities: { alwaysMatch: {
    'webkitgtk:browserOptions': { binary: miniBrowser(), args: ['--automation'] } } } });
  const id = `/session/${session.sessionId}`;
  await call('POST', `${id}/window/rect`, { width: 800, height: 560 }).catch(() => {});
  return {
    open: async url => {
      await call('POST', `${id}/url`, { url: 'about:blank' });
      await call('POST', `${id}/url`, { url });
      await call('POST', `${id}/execute/sync`, { script: watchErrors, args: [] });
    },
    run: (script, ...args) => call('POST', `${id}/execute/sync`, { script, args }),
    click: (x, y) => call('POST', `${id}/actions`, { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
      actions: [{ type: 'pointerMove', duration: 0, x, y, origin: 'viewport' }, { type: 'pointerDown', button: 0 },
                { type: 'pause', duration: 30 }, { type: 'pointerUp', button: 0 }] }] }),
    enter: () => call('POST', `${id}/actions`, { actions: [{ type: 'key', id: 'keys',
      actions: [{ type: 'keyDown', value: '\uE007' }, { type: 'keyUp', value: '\uE007' }] }] }),
    errors: () => [],
    close: async () => {
      await call('DELETE', id).catch(() => {});
      driverProcess.kill();
    },
  };
}

for (const [name, start] of [['firefox', firefox], ['webkit', webkit]]) {
  const skip = !wanted.includes(name) ? 'not asked for' :
    name === 'firefox' && !fs.existsSync(process.env.FIREFOX || '/usr/bin/firefox-esr') ? 'no firefox-esr (tools/install-deps.sh firefox-esr)' :
    name === 'webkit' && (!fs.existsSync(process.env.WEBKIT_DRIVER || '/usr/bin/WebKitWebDriver') || !miniBrowser()) ? 'no WebKitWebDriver (tools/install-deps.sh webkit2gtk-driver)' :
    name === 'webkit' && !process.env.DISPLAY ? 'no X display (run under xvfb-run)' : false;
  test(`${name === 'firefox' ? 'Firefox ESR' : 'WebKitGTK'} plays the site from the logo to chapter 1 with no error`, { skip, timeout: 240000 }, async () => {
    const driver = await start();
    try {
      await checkEngine(driver);
      assert.deepEqual(driver.errors(), []);
    } finally { await driver.close(); }
  });
}
