// The data in two parts: the game starts from the file packed with it (what the logo, title
// and main menu use), and every later picture and track arrives as a file of its own. A
// screen whose picture or music has not arrived waits for it, holding the picture before,
// and shows it whole once it is there; a file that arrives damaged is named to the player
// and never shown.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { serve, launch, open, site } = require('./support');
const { view, tap, playUntil } = require('./game');

let server;
test.before(async () => { server = await serve(); });
test.after(() => server.close());

// What the title and the main menu show and play.
const menuFiles = /^(fonts\/|art\/backdrops\/backdrop_1[67]\.png$|art\/sprites\/(title|title_sub|menu_title|button_[a-z]+|head_player_menu)_\d+\.png$|music\/bgm_menu\.ogg$)/;

// A browser whose requests for data/ wait until `let(path)` says they may go; `held` lists
// the files asked for and not yet let through. The service worker is kept out, so every
// file comes over the network.
async function heldBrowser(serveFile) {
  const b = await launch({ serviceWorkers: 'block' });
  const waiting = new Map();
  let allowed = () => false;
  const answer = (file, route) => serveFile ? serveFile(file, route) : route.continue();
  await b.page.route('**/data/**', route => {
    const file = new URL(route.request().url()).pathname.replace(/^\/data\//, '');
    if (allowed(file)) return answer(file, route);
    return new Promise(resolve => waiting.set(file, () => resolve(answer(file, route))));
  });
  b.allow = rule => {
    allowed = rule;
    for (const [file, go] of [...waiting]) if (rule(file)) { waiting.delete(file); go(); }
  };
  b.held = () => [...waiting.keys()];
  return b;
}

const lateState = page => page.evaluate(() => JSON.parse(JSON.stringify(window.jadekeyPage.late)));
// The canvas as the player sees it, without the loading mark that may turn over its corner.
const canvasShot = page => page.locator('#canvas').screenshot({ style: '#wait-mark { display: none !important; }' });
const waitingFor = page => page.evaluate(() => window.jadekeyPage.late.waitingFor);

test('the game starts from its first data file alone; chapter 1 waits for its picture and its music, then shows both', async () => {
  const b = await heldBrowser();
  try {
    await open(b.page, server.url);
    let state = await lateState(b.page);
    assert.equal(state.arrived, 0, 'the logo needed a later file');
    assert.ok(state.total > 50, `only ${state.total} files come later`);
    assert.equal((await view(b.page)).screen, 'myroom_logo');

    // The title and menu's own files, and nothing else: the menu plays; New game waits for
    // chapter 1's music or its first picture (whichever the chapter asks for first, which
    // depends on when the tap falls), the picture before standing still.
    b.allow(file => menuFiles.test(file));
    await playUntil(b.page, v => v.screen === 'myroom_mainmenu');
    const menu = await view(b.page);
    await tap(b.page, menu.at.button_newgame[0], menu.at.button_newgame[1]);
    await b.page.waitForFunction(() => {
      const w = window.jadekeyPage.late.waitingFor || '';
      return w === 'music/bgm_possible.ogg' || /^art\//.test(w);
    }, null, { polling: 100, timeout: 30000 });
    const before = await canvasShot(b.page);
    await b.page.waitForTimeout(1000);
    assert.ok((await canvasShot(b.page)).equals(before), 'the picture moved while the game waited');
    assert.equal(await b.page.evaluate(() => document.getElementById('wait-mark').className), 'shown');

    // The music, and still none of the chapter's pictures: the chapter's opening (its title
    // on the dark) plays, then the game waits for a picture, the picture before standing.
    b.allow(file => menuFiles.test(file) || file === 'music/bgm_possible.ogg');
    await b.page.waitForFunction(() => /^art\//.test(window.jadekeyPage.late.waitingFor || ''), null, { polling: 100, timeout: 30000 });
    const held = await canvasShot(b.page);
    await b.page.waitForTimeout(500);
    assert.ok((await canvasShot(b.page)).equals(held), 'the picture moved while the game waited for ' + await waitingFor(b.page));

    // Everything: chapter 1 shows and plays to its end.
    b.allow(() => true);
    await b.page.waitForFunction(() => window.jadekeyPage.late.waitingFor === null, null, { polling: 100 });
    assert.equal(await b.page.evaluate(() => document.getElementById('wait-mark').className), '');
    await playUntil(b.page, v => v.screen === 'myroom_chapter_01' && v.overlay === '' && !v.look_picker && v.options === 0);
    assert.ok(!(await canvasShot(b.page)).equals(before), 'chapter 1 never came');
    state = await lateState(b.page);
    assert.ok(state.waited.some(f => f.startsWith('art/')), 'waited for ' + state.waited.join(', '));
    await playUntil(b.page, v => v.chapter >= 2, { name: 'Ada' });
    await b.page.waitForFunction(() => window.jadekeyPage.late.arrived === window.jadekeyPage.late.total, null, { polling: 100, timeout: 60000 });
    assert.deepEqual(await b.page.evaluate(() => window.jadekeyPage.problems), []);
    assert.deepEqual(b.errors, []);
  } finally { await b.close(); }
});

test('a later picture that arrives damaged is named to the player and never drawn', async () => {
  const damaged = 'art/backdrops/backdrop_09.png';
  const b = await heldBrowser(async (file, route) => {
    if (file !== damaged) return route.continue();
    const whole = fs.readFileSync(path.join(site, 'data', file));
    return route.fulfill({ status: 200, contentType: 'image/png', body: whole.subarray(0, whole.length >> 1) });
  });
  try {
    b.allow(() => true);
    await open(b.page, server.url);
    await playUntil(b.page, v => v.screen === 'myroom_mainmenu');
    const menu = await view(b.page);
    await tap(b.page, menu.at.button_newgame[0], menu.at.button_newgame[1]);
    for (let taps = 0; taps < 60 && await waitingFor(b.page) !== damaged; taps++) {
      await b.page.waitForTimeout(250);
      await tap(b.page, 700, 470);
    }
    const problems = await b.page.evaluate(() => window.jadekeyPage.problems);
    assert.match(problems[0], /\/data\/art\/backdrops\/backdrop_09\.png: .*cut short/);
    await b.page.waitForTimeout(500);
    assert.equal(await b.page.evaluate(() => window.jadekeyPage.late.waitingFor), damaged);
    assert.equal(await b.page.evaluate(() => document.getElementById('message').style.display), 'block');
  } finally { await b.close(); }
});

test('a browser that asks for a language the game has starts once that language has arrived, fetched at once', async () => {
  const c = await launch({ serviceWorkers: 'block', locale: 'es-ES' });
  try {
    const asked = [];
    let letThrough = false, release;
    const released = new Promise(resolve => { release = resolve; });
    await c.page.route('**/data/**', async route => {
      const file = new URL(route.request().url()).pathname.replace(/^\/data\//, '');
      asked.push(file);
      if (!letThrough) await released;
      return route.continue();
    });
    await c.page.goto(server.url);
    await c.page.waitForFunction(() => window.jadekeyPage.late.waitingFor !== null, null, { polling: 100, timeout: 30000 });
    assert.equal(await c.page.evaluate(() => window.jadekeyPage.late.waitingFor), 'locale/es.mo');
    await c.page.waitForTimeout(500);
    assert.equal(await c.page.evaluate(() => window.jadekeyPage.firstPictureAt), null, 'the logo came before its language');
    assert.ok(asked.slice(0, 3).includes('locale/es.mo'), 'asked for ' + asked.join(', ')); // beside the two already on their way
    letThrough = true;
    release();
    await c.page.waitForFunction(() => window.jadekeyPage.firstPictureAt !== null, null, { polling: 100, timeout: 30000 });
    await playUntil(c.page, v => v.screen === 'myroom_mainmenu');
    assert.deepEqual(await c.page.evaluate(() => window.jadekeyPage.problems), []);
    assert.deepEqual(c.errors, []);
  } finally { await c.close(); }
});
