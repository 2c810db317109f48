// The web version in a real browser (Debian's Chromium, headless): it loads cleanly, looks
// like the desktop game, plays chapter 1 with clicks, typing and touches, and keeps the save
// in IndexedDB across a reload.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { PNG } = require('pngjs');
const { serve, launch, open } = require('./support');
const { view, tap, playUntil, storedFiles } = require('./game');

let server;
test.before(async () => { server = await serve(); });
test.after(() => server.close());

const inChapter2 = v => v.chapter >= 2;

// The desktop's renders to compare with: JADEKEY_DESKTOP, else the desktop build's program;
// with neither (tools/web.sh alone makes no desktop program), the comparison is skipped.
const desktop = process.env.JADEKEY_DESKTOP || path.resolve(__dirname, '../../build/jadekey');
const noDesktop = fs.existsSync(desktop) ? false : `no desktop build at ${desktop} to compare with (set JADEKEY_DESKTOP)`;

test('the page loads with no console error and shows the logo, title and main menu', async t => {
  const b = await launch();
  try {
    await open(b.page, server.url);
    const shots = {};
    for (const [screen, advance] of [['myroom_logo', false], ['myroom_title', true], ['myroom_mainmenu', true]]) {
      if (advance) await playUntil(b.page, v => v.screen === screen);
      assert.equal((await view(b.page)).screen, screen);
      await b.page.waitForTimeout(300);
      shots[screen] = PNG.sync.read(await b.page.locator('#canvas').screenshot());
    }
    assert.deepEqual(b.errors, []);
    await t.test('and they look like the desktop\'s', { skip: noDesktop }, () => {
      for (const [screen, shot] of Object.entries(shots)) {
        const difference = closestDesktopRender(screen, shot);
        assert.ok(difference < 10, `${screen} differs from the desktop's picture by ${difference.toFixed(1)} on average`);
      }
    });
  } finally { await b.close(); }
});

for (const pick of ['A', 'B', 'C']) {
  test(`chapter 1 played with clicks, taking choice ${pick}: the save with the typed name is in IndexedDB`, async () => {
    const b = await launch();
    try {
      await open(b.page, server.url);
      const name = 'Mira ' + pick;
      const picks = await playUntil(b.page, inChapter2, { pick, name });
      assert.deepEqual(picks, [pick]);
      await b.page.waitForFunction(() => window.jadekeyPage.stores > 0);
      await b.page.waitForTimeout(300); // the last copy into IndexedDB
      const save = (await storedFiles(b.page))['/save/savegame.ini'];
      assert.ok(save, 'IndexedDB holds no savegame.ini');
      assert.match(save, /^current_chapter = 2$/m);
      assert.ok(save.includes(name), 'the save has not the typed name:\n' + save);
      assert.deepEqual(b.errors, []);
    } finally { await b.close(); }
  });
}

test('after a reload, Continue opens chapter 2 with the name kept', async () => {
  const b = await launch();
  try {
    await open(b.page, server.url);
    await playUntil(b.page, inChapter2, { name: 'Juniper' });
    await b.page.waitForFunction(() => window.jadekeyPage.stores > 0);
    await b.page.waitForTimeout(300);
    await b.page.reload();
    await open(b.page, server.url);
    const early = await b.page.evaluate(() => FS.readFile('/save/savegame.ini', { encoding: 'utf8' }));
    assert.ok(early.includes('Juniper'), 'the save came back from IndexedDB before the first frame');
    await playUntil(b.page, v => v.screen === 'myroom_chapter_02', { continueGame: true });
    assert.equal((await view(b.page)).name, 'Juniper');
    assert.deepEqual(b.errors, []);
  } finally { await b.close(); }
});

test('on a phone (touch, small screen, high density) the first choice is taken with touches', async () => {
  const b = await launch({ viewport: { width: 740, height: 360 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  try {
    await open(b.page, server.url);
    // The screen's density, lowered to where the 600 x 360 CSS px picture is the 1600 pixels
    // wide its art is drawn at (8/3 rather than 3): no detail is lost, a fifth of the pixels is.
    const size = await b.page.evaluate(() => [canvas.width, canvas.height, innerWidth, innerHeight]);
    assert.deepEqual(size, [Math.round(740 * 8 / 3), 360 * 8 / 3, 740, 360], 'the canvas fills the screen at the art\'s density');
    const picks = await playUntil(b.page, inChapter2, { pick: 'A', name: 'Tess', how: 'touch' });
    assert.deepEqual(picks, ['A']);
    assert.equal((await view(b.page)).name, 'Tess');
    assert.deepEqual(b.errors, []);
  } finally { await b.close(); }
});

// While a line waits for a tap the page asks the browser for no frames at all; a click
// brings the frames back at once and the story answers it as before.
test('a waiting line costs no frames; a click wakes the game and the next line comes', async () => {
  const b = await launch();
  try {
    await b.page.addInitScript(() => {
      window.frameAsks = 0;
      const ask = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = f => { window.frameAsks++; return ask(f); };
    });
    await open(b.page, server.url);
    await playUntil(b.page, v => v.screen === 'myroom_chapter_01' && v.overlay === '' && !v.look_picker && v.options === 0,
                    { name: 'Mira' });
    const asksIn = async ms => {
      const before = await b.page.evaluate(() => window.frameAsks);
      await b.page.waitForTimeout(ms);
      return (await b.page.evaluate(() => window.frameAsks)) - before;
    };
    await b.page.waitForTimeout(1000); // the quiet spell after the last change
    assert.equal(await asksIn(1000), 0, 'frames asked for while the line waits');
    const shot = async () => b.page.locator('#canvas').screenshot();
    const still = await shot();
    await tap(b.page, 700, 470);
    await b.page.waitForTimeout(500);
    assert.ok(!still.equals(await shot()), 'the click changed nothing on screen');
    await b.page.waitForTimeout(1500);
    assert.equal(await asksIn(1000), 0, 'resting again once the next line waits');
    assert.deepEqual(b.errors, []);
  } finally { await b.close(); }
});

test('without WebAssembly or IndexedDB the page says so plainly', async () => {
  const b = await launch();
  try {
    await b.page.addInitScript(() => { delete window.WebAssembly; });
    await b.page.goto(server.url);
    await assertMessage(b.page, /no WebAssembly/);
  } finally { await b.close(); }
  const c = await launch();
  try {
    await c.page.addInitScript(() => { Object.defineProperty(window, 'indexedDB', { value: undefined }); });
    await open(c.page, server.url); // the game still plays, its progress not kept
    await assertMessage(c.page, /IndexedDB is not available/);
  } finally { await c.close(); }
});

async function assertMessage(page, pattern) {
  const box = page.locator('#message');
  await box.waitFor({ state: 'visible' });
  assert.match(await box.textContent(), pattern);
}

// ---- the desktop's pictures of the same screens -------------------------------------
// The web's screenshot against the desktop's headless renders of that screen at several
// ticks (the logo and the titles move); the mean difference per colour channel of the
// closest one, 0 to 255.
function closestDesktopRender(screen, shot) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'jadekey-render-'));
  try {
    let best = Infinity;
    for (const ticks of [0, 15, 30, 45, 60, 90, 120]) {
      const file = path.join(dir, `${screen}-${ticks}.png`);
      execFileSync(desktop, ['--render', file, '--screen', screen, '--ticks', String(ticks), '--scale', '1'], {
        env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy', SDL_RENDER_DRIVER: 'software' },
        stdio: 'ignore',
      });
      best = Math.min(best, meanDifference(PNG.sync.read(fs.readFileSync(file)), shot));
    }
    return best;
  } finally { fs.rmSync(dir, { recursive: true, force: true }); }
}

function meanDifference(a, b) {
  assert.equal(a.width, b.width, 'width');
  assert.equal(a.height, b.height, 'height');
  let sum = 0;
  for (let i = 0; i < a.data.length; i += 4)
    for (let c = 0; c < 3; c++) sum += Math.abs(a.data[i + c] - b.data[i + c]);
  return sum / (a.width * a.height * 3);
}
