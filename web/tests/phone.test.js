// The web version as a phone player meets it (Chromium with phone emulation and real touch
// events, its default autoplay policy): the picture follows resizes and rotations, the sound
// starts with the first touch, the name box offers its name selected, the page keeps the
// place when it goes out of sight, and the installed game plays offline.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { serve, launch, open } = require('./support');
const { view, tap, playUntil, storedFiles } = require('./game');

let server;
test.before(async () => { server = await serve(); });
test.after(() => server.close());

const phone = { viewport: { width: 740, height: 360 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const atChoice = v => v.options > 0 && v.overlay === '';
const inChapter2 = v => v.chapter >= 2;

// The canvas matches the page at its pixel density, and SDL's window follows it.
async function assertCanvasFills(page) {
  await page.waitForFunction(() => {
    const c = document.getElementById('canvas');
    return c.width === Math.round(innerWidth * devicePixelRatio) && c.height === Math.round(innerHeight * devicePixelRatio);
  }, null, { timeout: 5000 }).catch(() => {});
  const [w, h, iw, ih, ratio] = await page.evaluate(() => [canvas.width, canvas.height, innerWidth, innerHeight, devicePixelRatio]);
  assert.deepEqual([w, h], [Math.round(iw * ratio), Math.round(ih * ratio)], `canvas ${w}x${h} for a ${iw}x${ih} page at ${ratio}x`);
}

// Takes the choice on screen by its button and checks the game took it.
async function takeChoice(page, how, pick = 'a') {
  const v = await view(page);
  const button = v.at['button_choice_' + pick];
  assert.ok(button, 'no choice button ' + pick + ' in ' + JSON.stringify(v));
  await tap(page, button[0], button[1], how);
  await page.waitForFunction(() => JSON.parse(Module.ccall('jadekey_view', 'string', [], [])).options === 0, null, { timeout: 5000 });
}

test('turning the phone mid-chapter keeps the whole picture and the choice buttons tappable; portrait hints once', async () => {
  const b = await launch(phone);
  try {
    await open(b.page, server.url);
    await playUntil(b.page, atChoice, { how: 'touch', name: 'Tess' });
    for (const [width, height] of [[360, 740], [740, 360], [360, 740]]) {
      await b.page.setViewportSize({ width, height });
      await b.page.waitForTimeout(300);
      await assertCanvasFills(b.page);
    }
    // Portrait: the hint came with the first turn, and only then.
    const hints = await b.page.evaluate(() => [window.jadekeyPage.turnHints, getComputedStyle(document.getElementById('turn-hint')).pointerEvents]);
    assert.deepEqual(hints, [1, 'none']);
    await takeChoice(b.page, 'touch', 'c');
    // Back to landscape to finish the chapter with touches.
    await b.page.setViewportSize({ width: 740, height: 360 });
    await b.page.waitForTimeout(300);
    await assertCanvasFills(b.page);
    await playUntil(b.page, inChapter2, { how: 'touch', pick: 'A' });
    // After the emulator changes its viewport, Chromium reports touches in the bottom rows as
    // uncancellable (they land all the same); that note is the emulator's, not the page's.
    assert.deepEqual(b.errors.filter(e => !/^Ignored attempt to cancel a touchstart event with cancelable=false/.test(e)), []);
  } finally { await b.close(); }
});

test('a phone starts with the controls laid out for a finger before its first touch; a desktop browser does not', async () => {
  for (const [options, finger] of [[phone, true], [{ viewport: { width: 1280, height: 720 } }, false]]) {
    const b = await launch(options);
    try {
      await open(b.page, server.url);
      assert.equal((await view(b.page)).by_finger, finger, JSON.stringify(options));
    } finally { await b.close(); }
  }
});

test('opening in portrait shows the hint over the letterbox, never over the picture, and it fades', async () => {
  const b = await launch({ ...phone, viewport: { width: 390, height: 844 } });
  try {
    await open(b.page, server.url);
    await assertCanvasFills(b.page);
    const [hint, picture] = await b.page.evaluate(() => {
      const r = document.getElementById('turn-hint').getBoundingClientRect();
      const pictureBottom = (innerHeight + innerWidth * 480 / 800) / 2;
      return [{ top: r.top, shown: document.getElementById('turn-hint').className }, pictureBottom];
    });
    assert.equal(hint.shown, 'shown');
    assert.ok(hint.top >= picture, `the hint (top ${hint.top}) covers the picture (bottom ${picture})`);
    await b.page.waitForFunction(() => document.getElementById('turn-hint').className === '', null, { timeout: 10000 });
  } finally { await b.close(); }
});

test('a desktop window resized mid-chapter keeps the picture whole and the choices clickable', async () => {
  const b = await launch({ viewport: { width: 1280, height: 720 } });
  try {
    await open(b.page, server.url);
    await assertCanvasFills(b.page);
    await playUntil(b.page, atChoice, { name: 'Wren' });
    await b.page.setViewportSize({ width: 800, height: 600 });
    await b.page.waitForTimeout(300);
    await assertCanvasFills(b.page);
    assert.equal(await b.page.evaluate(() => window.jadekeyPage.turnHints || 0), 0, 'no hint on a desktop window');
    await takeChoice(b.page, 'mouse', 'b');
    assert.deepEqual(b.errors, []);
  } finally { await b.close(); }
});

test('with the logo let pass, the first touch starts the sound', async () => {
  const b = await launch(phone);
  try {
    await open(b.page, server.url);
    await b.page.waitForFunction(() => JSON.parse(Module.ccall('jadekey_view', 'string', [], [])).screen === 'myroom_title',
                                 null, { timeout: 30000 });
    const before = await b.page.evaluate(() => window.jadekeyPage.audioStates());
    assert.ok(before.length > 0, 'the title made no audio context');
    // A phone's browser holds a context made before any gesture suspended. Headless Chromium
    // may let it run; it is then suspended here, as a phone would have left it.
    if (before.some(s => s !== 'suspended'))
      await b.page.evaluate(() => Promise.all(window.jadekeyPage.audioContexts().map(c => c.suspend())));
    await b.page.waitForTimeout(500);
    assert.ok((await b.page.evaluate(() => window.jadekeyPage.audioStates())).every(s => s === 'suspended'));
    await b.page.touchscreen.tap(200, 300);
    await b.page.waitForFunction(() => window.jadekeyPage.audioStates().every(s => s === 'running'), null, { timeout: 5000 });
    assert.deepEqual(b.errors, []);
  } finally { await b.close(); }
});

test('on a phone the name box offers its name selected, so typing replaces it', async () => {
  const b = await launch(phone);
  try {
    await open(b.page, server.url);
    await playUntil(b.page, v => v.overlay === 'name', { how: 'touch' });
    const offered = (await view(b.page)).typed;
    assert.ok(offered.length > 0, 'the name box offers no name');
    await tap(b.page, 400, 240, 'touch'); // the tap that brings a phone's keyboard
    const field = await b.page.evaluate(() => {
      const f = document.getElementById('name-field');
      return { focused: document.activeElement === f, value: f.value, start: f.selectionStart, end: f.selectionEnd };
    });
    assert.deepEqual(field, { focused: true, value: offered, start: 0, end: offered.length });
    await b.page.keyboard.type('Mira', { delay: 20 });
    await b.page.waitForTimeout(150);
    assert.equal((await view(b.page)).typed, 'Mira');
    await b.page.keyboard.press('Enter');
    await b.page.waitForFunction(() => JSON.parse(Module.ccall('jadekey_view', 'string', [], [])).overlay !== 'name',
                                 null, { timeout: 5000 });
    await playUntil(b.page, inChapter2, { how: 'touch' });
    assert.equal((await view(b.page)).name, 'Mira');
    assert.deepEqual(b.errors, []);
  } finally { await b.close(); }
});

// Hides or shows the page as a phone does when the player switches apps.
async function setHidden(page, hidden) {
  await page.evaluate(hidden => {
    Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible', configurable: true });
    Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

test('Quit on the main menu ends the session as a phone app does: the closing screen, and a tap returns to the title', async () => {
  const b = await launch(phone);
  try {
    await open(b.page, server.url);
    await playUntil(b.page, v => v.screen === 'myroom_mainmenu', { how: 'touch' });
    await b.page.waitForTimeout(900); // the buttons have faded in
    const quit = (await view(b.page)).at.button_quit;
    assert.ok(quit, 'the main menu shows no Quit');
    const menu = await b.page.locator('#canvas').screenshot();
    await tap(b.page, quit[0], quit[1], 'touch');
    await b.page.waitForFunction(() => JSON.parse(Module.ccall('jadekey_view', 'string', [], [])).screen === 'myroom_staytuned',
                                 null, { timeout: 5000 });
    // The closing screen is drawn, not a frozen menu.
    await b.page.waitForTimeout(300);
    assert.ok(!menu.equals(await b.page.locator('#canvas').screenshot()), 'the picture stayed on the menu');
    await tap(b.page, 400, 240, 'touch');
    await b.page.waitForFunction(() => JSON.parse(Module.ccall('jadekey_view', 'string', [], [])).screen === 'myroom_title',
                                 null, { timeout: 5000 });
    await playUntil(b.page, v => v.screen === 'myroom_mainmenu', { how: 'touch' });
    assert.deepEqual(b.errors, []);
  } finally { await b.close(); }
});

test('going out of sight tells the game (when it listens) and pauses the sound; coming back resumes both', async () => {
  const b = await launch(phone);
  try {
    await open(b.page, server.url);
    await b.page.touchscreen.tap(200, 300);
    await b.page.waitForFunction(() => { const s = window.jadekeyPage.audioStates(); return s.length > 0 && s.every(x => x === 'running'); },
                                 null, { timeout: 30000 });
    // Whether or not this build has the calls, they are watched the same way.
    await b.page.evaluate(() => {
      window.calls = [];
      for (const name of ['_jadekey_page_hidden', '_jadekey_page_shown']) {
        const real = Module[name];
        Module[name] = () => { window.calls.push(name); if (real) real(); };
      }
    });
    await setHidden(b.page, true);
    await b.page.waitForFunction(() => window.jadekeyPage.audioStates().every(s => s === 'suspended'), null, { timeout: 5000 });
    await b.page.evaluate(() => window.dispatchEvent(new Event('pagehide'))); // once only, however often it is told
    await setHidden(b.page, false);
    await b.page.waitForFunction(() => window.jadekeyPage.audioStates().every(s => s === 'running'), null, { timeout: 5000 });
    assert.deepEqual(await b.page.evaluate(() => window.calls), ['_jadekey_page_hidden', '_jadekey_page_shown']);
    await playUntil(b.page, v => v.screen === 'myroom_mainmenu', { how: 'touch' });
    assert.deepEqual(b.errors, []);
  } finally { await b.close(); }
});

test('a tap and then a reload keep the line the tap reached', async t => {
  const b = await launch(phone);
  try {
    await open(b.page, server.url);
    if (!(await b.page.evaluate(() => typeof Module._jadekey_page_hidden === 'function'))) {
      t.skip('this build of the game does not keep its place when the page closes');
      return;
    }
    await playUntil(b.page, v => v.screen === 'myroom_chapter_01' && v.overlay === '' && !v.look_picker && v.options === 0,
                    { how: 'touch', name: 'Ivy' });
    await tap(b.page, 700, 470, 'touch'); // a line past the title card: there is a place to keep
    await b.page.waitForTimeout(1800); // the place is written once the line has waited a moment
    const before = (await storedFiles(b.page))['/save/resume.ini'];
    assert.ok(before, 'IndexedDB holds no resume.ini while a line waits');
    await tap(b.page, 700, 470, 'touch');
    await b.page.waitForTimeout(50);
    await b.page.reload();
    await open(b.page, server.url);
    // What the game finds in its save folder when it starts again.
    const after = await b.page.evaluate(() => FS.readFile('/save/resume.ini', { encoding: 'utf8' }));
    assert.notEqual(after, before, 'the reload went back to the line before the tap');
  } finally { await b.close(); }
});

test('after one visit the game is installable and plays offline', async () => {
  const own = await serve(); // closed half-way: the second visit has no server at all
  const b = await launch(phone);
  try {
    await open(b.page, own.url);
    await b.page.evaluate(() => navigator.serviceWorker.ready);
    await b.page.waitForFunction(() => navigator.serviceWorker.getRegistration().then(r => r && r.active && r.active.state === 'activated'),
                                 null, { timeout: 60000 });
    const cdp = await b.context.newCDPSession(b.page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    const parsed = JSON.parse(manifest.data);
    assert.equal(parsed.name, 'The Jade Key');
    assert.equal(parsed.orientation, 'landscape');

    own.close();
    await b.page.reload();
    await open(b.page, own.url);
    await playUntil(b.page, v => v.screen === 'myroom_mainmenu', { how: 'touch' });
    // The files fetched after the start come from the kept copy too: chapter 1 plays.
    await playUntil(b.page, atChoice, { how: 'touch', name: 'Wren' });
    await b.page.waitForFunction(() => window.jadekeyPage.late.arrived === window.jadekeyPage.late.total, null, { timeout: 30000 });
    assert.deepEqual(await b.page.evaluate(() => window.jadekeyPage.problems), []);
    assert.deepEqual(b.errors, []);
  } finally { await b.close(); own.close(); }
});
